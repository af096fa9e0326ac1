#!/usr/bin/env bash
# A confidential job either carries its secrets encrypted with the driver's password key or does
# not print. Both routes, the filter under a private cupsd and a plug-in host, print a Secure
# Print job whose user the printer authenticates by password with the key readable, missing,
# unreadable and holding random bytes, each with both secrets, without its PIN and without its
# login password: only the readable key with both secrets prints, and its two secret lines
# decrypt with the test's key to what was typed; every other job sends not a byte and gives one
# reason. Unreadable for the filter is a key its user (lp) may not read; for the plug-in host a
# key of root's and lp's, as installed, read by a user outside lp that the test makes; each
# reason names the user who may not read the key and the command that mends it. Then each secret
# a job may carry alone (a box folder password, the account-tracking password, the PIN, a login
# password, a relay login) under each state of the keys (usable, sealed-secrets key missing,
# sealed for another key, password key missing, password key a FIFO), by both routes; and a job
# that holds a PIN its settings do not send, which prints under each.
set -euo pipefail
filter=$(realpath "$1")
host=$(realpath "$2")
settings=$(realpath "$3")
secret_options=$(realpath "$4")
job_attributes=$(realpath "$5")
source_dir=$(realpath "$6")
. "$source_dir/tests/skips.sh"
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required
for program in openssl xxd; do
    command -v $program >/dev/null || fail "$program is not installed (scripts/install-deps)"
done

cupsd_make_root password-key
cupsd_prepare "$root" "$source_dir"
cp "$filter" "$root/bin/filter/pstoCorvalith_4080"
cupsd_secrets_keys "$root" "$source_dir"
cupsd_start "$root"
cupsd_settings_environment "" "$settings"
export CORVALITH_SETTINGS_SCRIPT=wait CORVALITH_PPD_DIR=$source_dir/ppd
cupsd_add_queue -o printer-op-policy=corvalith

as_root=false
[ "$(id -u)" = 0 ] && getent group lp >/dev/null && as_root=true
# The user outside lp for the plug-in host (cupsd_add_user), gone when the script ends.
outsider=
trap 'cupsd_remove_users; cupsd_cleanup' EXIT

# The test's own key: values in their order. Key and IV as the printer derives them: SHA-256 of
# the first ten bytes and of the last ten.
material=(5A 13 C7 04 E9 6B 22 90 3D F1 88 0C 71 B6 2E 9A 45 D3 17 6F)
key=$keys/password-key.conf
test_key() {
    printf 'values = %s\npositions = 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n' \
        "${material[*]}"
}
digest() { printf '%s' "$@" | xxd -r -p | openssl dgst -sha256 -binary | xxd -p -c 64; }
aes_key=$(digest "${material[@]:0:10}")
aes_iv=$(digest "${material[@]:10:10}" | cut -c1-32)
# The text of an encrypted value: its padding is n bytes of value n - 1.
decrypted() {
    local plain
    plain=$(printf '%s' "$1" | xxd -r -p |
        openssl enc -d -aes-256-cbc -K "$aes_key" -iv "$aes_iv" -nopad | xxd -p -c 256)
    local last=$((16#${plain: -2} + 1))
    local pad=${plain: -$((2 * last))}
    [ "$pad" = "$(printf "${plain: -2}%.0s" $(seq $last))" ] || return 1
    printf '%s' "${plain:0:$((${#plain} - 2 * last))}" | xxd -r -p
}

# The key file in the state $1, as the filter's user (lp, when root runs the server) finds it.
key_state() {
    rm -f "$key"
    case $1 in
        readable) test_key >"$key" ;;
        missing) return 0 ;;
        unreadable) test_key >"$key" && chmod 600 "$key" && return 0 ;;
        random) head -c 200 /dev/urandom >"$key" ;;
        fifo) mkfifo "$key" ;;
    esac
    chmod 640 "$key"
    if $as_root; then chgrp lp "$key"; fi
}

pin=528816
password=Owner-Kq4Zt9
hex() { printf '%s' "$1" | xxd -p | tr -d '\n' | tr a-f A-F; }
# The secrets of the case $1: PIN and login password, one a line.
secrets_of() {
    case $1 in
        both) printf '%s\n%s\n' "$pin" "$password" ;;
        no-pin) printf '\n%s\n' "$password" ;;
        no-login) printf '%s\n\n' "$pin" ;;
    esac
}
lacked_reason() {
    local what
    case $1 in
        no-pin) what="Secure Print, but they carry no Secure Print password (PIN)" ;;
        no-login) what="user authentication, but they carry no user authentication password" ;;
    esac
    echo "the job was not sent to the printer: its settings ask for $what; type it in the" \
        "driver's settings, then print it again"
}
reinstall="sudo apt-get install --reinstall -o Dpkg::Options::=--force-confmiss corvalith"
replace="the administrator replaces it with the driver's own: sudo rm $key, then $reinstall"
# The reason a job cannot be encrypted with the password key in the state $1, as read by the
# user $2 (the filter's lp under a root cupsd, or the plug-in host's user).
key_reason() {
    local fault
    case $1 in
        missing) fault="the driver's password key $key is missing; the administrator installs"
            fault+=" the driver again, which puts it back: $reinstall" ;;
        random) fault="the driver's password key $key holds no key of the driver's; $replace" ;;
        fifo) fault="the driver's password key $key is not a regular file (a FIFO, a device or a"
            fault+=" folder) and is not read; $replace" ;;
        unreadable)
            fault="the user $2, whom this program runs as, may not read the driver's password"
            fault+=" key $key"
            if [ "$2" = lp ] || [ "$2" = root ]; then
                fault+="; the administrator gives it to root and the group lp:"
                fault+=" sudo chown root:lp $key && sudo chmod 0640 $key"
            else
                fault+=", which the group lp reads; the administrator adds the user to that"
                fault+=" group: sudo adduser $2 lp"
            fi ;;
    esac
    echo "the job's passwords cannot be encrypted for the printer: $fault; nothing was sent to" \
        "the printer"
}
# The user the server runs its filters as.
filter_user=$(id -un)
if $as_root; then filter_user=lp; fi

# The printed job $1 holds in its line $2 the value $3, encrypted ($4 names the case).
expect_line() {
    local line value
    line=$(grep -a "^@PJL SET $2=" "$1" | tr -d '\r') || fail "$4: no $2 line in the printed job"
    value=${line#*=\"}
    value=${value%\"}
    [ "$(decrypted "$value")" = "$3" ] || fail "$4: $2 does not hold what was typed"
}

# The job of the lp options $2 through the filter under cupsd ($1 names the case). Without a
# reason ($3 empty) it prints into $root/out/job.prn; with one it stops, not a byte sent, that
# reason its status in lpstat and the filter's one error in the log.
filter_job() {
    local name=$1 options=$2 reason=$3 id errors
    : >"$root/out/job.prn"
    # shellcheck disable=SC2086
    id=$(lp -d "$queue" -o document-format=application/vnd.cups-postscript $options \
        "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "$name: lp did not queue the job"
    if [ -z "$reason" ]; then
        cupsd_wait_job "$id"
        [ -s "$root/out/job.prn" ] ||
            fail "$name: nothing printed: $(tail -3 "$root/log/error_log")"
        return
    fi
    cupsd_wait_job_stopped "$id" "$job_attributes"
    [ ! -s "$root/out/job.prn" ] || fail "$name: bytes reached the printer"
    lpstat -l -o "$queue" | grep -A1 "^$queue-$id " | grep -qxF "	Status: $reason" ||
        fail "$name: the job does not say why: $(lpstat -l -o "$queue")"
    # The server's errors of the job: the filter's one line, and the server's own that the job
    # stopped.
    errors=$(grep "^E \[[^]]*\] \[Job $id\] " "$root/log/error_log" |
        grep -vc '\] Job stopped due to filter errors; please consult') || true
    [ "$errors" = 1 ] ||
        fail "$name: not one reason in the log: $(grep "^E .*\[Job $id\]" "$root/log/error_log")"
    cancel "$queue-$id"
    cupsenable "$queue"
}

# The plug-in host on the settings text $2/settings.txt ($1 names the case), as the user $4 or
# as this script's. Without a reason ($3 empty) the job finishes into $2/job.prn; with one the
# first answer fails, not a byte of the job comes, and that reason is the one line on the
# host's error output.
host_job() {
    local name=$1 folder=$2 reason=$3 user=${4:-} out status=0 run=()
    if [ -n "$user" ]; then
        # A short path: a socket's name has room for 107 bytes.
        local runtime
        runtime=$(mktemp -d "$root/r-XXXX")
        mkdir -m 700 "$folder/config"
        chown -R "$user" "$folder" "$runtime"
        run=(runuser -u "$user" -- env HOME="$folder" TMPDIR="$folder"
            XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$runtime"
            CORVALITH_RUNTIME_DIR="$runtime")
    fi
    out=$(timeout 20 ${run[@]+"${run[@]}"} "$host" --model "ORVANE QUIRA Corvalith V4080" \
        --job-name "Confidential" \
        "job=$source_dir/examples/jobs/one-page.ps,$folder/job.prn,$folder/settings.txt" \
        2>"$folder/errors") || status=$?
    [ "$status" != 124 ] ||
        fail "$name: the host gave no answer to ProcessJobData within 20 s: $(cat "$folder/errors")"
    [ "$status" = 0 ] || fail "$name: the host ended with $status: $out $(cat "$folder/errors")"
    if [ -z "$reason" ]; then
        grep -qx 'ProcessJobData: status=1 calls=[0-9]*' <<<"$out" ||
            fail "$name: the job did not finish: $out $(cat "$folder/errors")"
        return
    fi
    grep -qx 'ProcessJobData: status=2 calls=1' <<<"$out" ||
        fail "$name: the first answer is not a failure: $out"
    [ ! -s "$folder/job.prn" ] || fail "$name: the host got bytes of the job"
    if [ "$(grep -c '^ProcessJobData: ' "$folder/errors")" != 1 ] ||
        ! grep -qxF "ProcessJobData: $reason" "$folder/errors"; then
        fail "$name: not the one reason: $(cat "$folder/errors")"
    fi
}

# The reason of the Secure Print job with login of the case $1 under the password key state $2
# for its reader $3; none for one that prints.
login_reason() {
    if [ "$1" != both ]; then
        lacked_reason "$1"
    elif [ "$2" != readable ]; then
        key_reason "$2" "$3"
    fi
}
# The printed job $2 of the case $1 carries both secrets, each as what was typed.
expect_secrets() {
    expect_line "$2" HOLDKEY2 "$pin" "$1"
    expect_line "$2" QRUSERKEY2 "$password" "$1"
}

# The filter under cupsd: the job through lp with the options corvalith-print would send.
filter_case() {
    local state=$1 case=$2 name="filter, key $1, $2" options reason
    key_state "$state"
    options=$(secrets_of "$case" | "$secret_options" login) || fail "$name: no job options"
    reason=$(login_reason "$case" "$state" "$filter_user")
    filter_job "$name" "$options" "$reason"
    [ -n "$reason" ] || expect_secrets "$name" "$root/out/job.prn"
}

# The plug-in host, as this script's user or as $3.
host_case() {
    local state=$1 case=$2 user=${3:-} name="plug-in host, key $1, $2" folder reason
    # As installed: root's, readable by the group lp, which the user is not in.
    if [ -n "$user" ]; then key_state readable; else key_state "$state"; fi
    folder=$root/host-$state-$case
    mkdir -m 700 "$folder"
    {
        printf 'OutputMethod=Secure\nWaitModeSecurePrintId=%s\n' "$(hex job7)"
        # An empty value, since the driver's defaults may hold a PIN.
        printf 'WaitModePassword=%s\n' "$([ "$case" = no-pin ] || hex $pin)"
        printf 'UserAuthentication=MainBody\n'
        printf 'UserAuthenticationPassword=%s\n' "$([ "$case" = no-login ] || hex $password)"
    } >"$folder/settings.txt"
    reason=$(login_reason "$case" "$state" "${user:-$(id -un)}")
    host_job "$name" "$folder" "$reason" "$user"
    [ -n "$reason" ] || expect_secrets "$name" "$folder/job.prn"
}

unreadable_needs="a key its reader may not read needs root and"
for state in readable missing unreadable random; do
    for case in both no-pin no-login; do
        if [ "$(id -u)" != 0 ]; then
            # Such a server names no job's user to its filters (AUTH_UID, AUTH_USERNAME).
            skip_case "filter, key $state, $case: a server run by a user other than root does not"\
" check who sends its jobs, so the filter takes no secrets"
            continue
        fi
        if [ "$state" = unreadable ] && ! $as_root; then
            skip_case "filter, key unreadable, $case: $unreadable_needs the group lp"
            continue
        fi
        filter_case "$state" "$case"
    done
done
[ "$(id -u)" != 0 ] || echo "ok: the filter prints only with a readable key and both secrets"

if $as_root && command -v useradd >/dev/null; then
    outsider=cvk-$$
    cupsd_add_user "$outsider"
fi
for state in readable missing unreadable random; do
    for case in both no-pin no-login; do
        if [ "$state" = unreadable ]; then
            if [ -z "$outsider" ]; then
                skip_case "plug-in host, key unreadable, $case: $unreadable_needs a user outside lp"
                continue
            fi
            host_case unreadable "$case" "$outsider"
            continue
        fi
        host_case "$state" "$case"
    done
done
echo "ok: the plug-in host answers only with a readable key and both secrets"

# Every secret a job may carry, each alone, with its PJL line: a user box's folder password, the
# account-tracking password, the Secure Print PIN, a named user's login password and a relay
# server's login field; under each state of the two keys. Only usable keys print, the line
# holding what was typed; every other state sends nothing and gives one reason, at once, also
# when the options carry the sealed box without the list of its secrets. The
# plug-in host takes the secrets from its own settings, never sealed: the sealed-secrets key
# plays no part there, and its job prints. A job that holds a secret it does not carry (a PIN
# typed for a job that is no Secure Print) seals nothing and prints under every state, without
# the secret.
secret_kinds="box account pin login relay unsent"
key_states="usable sealed-key-missing sealed-for-another-key password-key-missing password-key-fifo"
secret_value() {
    case $1 in
        box) echo "Bx-7Qm2Wd" ;;
        account) echo "40718263" ;;
        pin | unsent) echo "52881604" ;;
        login) echo "Lg-Kq4Zt9" ;;
        relay) echo "rl-Zq8Hs" ;;
    esac
}
secret_line() {
    case $1 in
        box) echo BOXFOLDERPASSWORD ;;
        account) echo QRSECTIONKEY2 ;;
        pin | unsent) echo HOLDKEY2 ;;
        login) echo QRUSERKEY2 ;;
        relay) echo QRCERTFLEXSTRING1 ;;
    esac
}
other_keys=$(mktemp -d "$root/other-XXXXXX")
openssl genpkey -algorithm X25519 -out "$other_keys/key.pem" 2>/dev/null
openssl pkey -in "$other_keys/key.pem" -pubout -out "$other_keys/key.pub.pem"
sealed_key=$keys/secrets-key.pem
# Both keys as the state $1 leaves them.
keys_state() {
    key_state readable
    [ -e "$sealed_key" ] || mv "$keys/moved-secrets-key.pem" "$sealed_key"
    case $1 in
        sealed-key-missing) mv "$sealed_key" "$keys/moved-secrets-key.pem" ;;
        password-key-missing) key_state missing ;;
        password-key-fifo) key_state fifo ;;
    esac
}
not_sent="the job was not sent to the printer"
# The one reason of the secret of kind $3 under the state $1 through the route $2; none where it
# prints. The plug-in host holds no sealed box, so the sealed-secrets key's states are not its.
state_reason() {
    case $3:$2:$1 in
        unsent:*) ;;
        *:filter:sealed-key-missing)
            echo "$not_sent: the driver's key to the job's passwords $sealed_key is missing; the" \
                "administrator installs the driver again, which puts it back: $reinstall; print" \
                "it again" ;;
        *:filter:sealed-for-another-key)
            echo "$not_sent: the job's passwords were sealed for another installation of the" \
                "driver (or changed on the way); print it again" ;;
        *:password-key-missing) key_reason missing ;;
        *:password-key-fifo) key_reason fifo ;;
    esac
}
# The printed job $3 holds the secret of kind $2 as typed, in its one line, or none that it does
# not carry ($1 names the case).
expect_secret() {
    if [ "$2" = unsent ]; then
        ! grep -aq "^@PJL SET $(secret_line "$2")=" "$3" ||
            fail "$1: the job sends a secret its settings do not send"
        return
    fi
    expect_line "$3" "$(secret_line "$2")" "$(secret_value "$2")" "$1"
}

# The options of a job that carries the sealed box but not the list of its secrets: a record
# made before the list, or options another program passes on. The box alone is the witness.
without_list() { sed 's/ *-o T_PCL=[^ ]*//' <<<"$1"; }
# The kinds whose box is tried without the list, and the states of the keys it is tried under.
listless_kinds="box account relay"
listless_states="usable sealed-key-missing sealed-for-another-key"

secret_filter_case() {
    local kind=$1 state=$2 name="filter, $1, $2" options reason
    local public=$CORVALITH_SECRETS_PUBLIC_KEY_FILE
    keys_state "$state"
    [ "$state" != sealed-for-another-key ] || public=$other_keys/key.pub.pem
    options=$(secret_value "$kind" |
        CORVALITH_SECRETS_PUBLIC_KEY_FILE=$public "$secret_options" one "$kind") ||
        fail "$name: no job options"
    if [ "$kind" = unsent ]; then
        # Nothing the job sends, nothing sealed: it prints as any job.
        ! grep -q -- "-o T_PC[SL]" <<<"$options" ||
            fail "$name: the job seals or names a secret it does not send"
    else
        grep -q -- "-o T_PCS0001=" <<<"$options" || fail "$name: the job has no sealed secrets"
        grep -q -- "-o T_PCL=" <<<"$options" ||
            fail "$name: the job does not name the secret it carries"
    fi
    reason=$(state_reason "$state" filter "$kind")
    if [ "$kind" != unsent ] && [ "$(id -u)" != 0 ]; then
        # Such a server names no job's user to its filters: a job with a box never prints.
        [ "$state" = usable ] || {
            skip_case "$name: a server run by a user other than root does not check who sends its"\
" jobs, so the filter opens no box"
            return
        }
        reason="$not_sent: the print server runs as the user $(id -un), not as root, and such a"
        reason+=" server does not check who sends its jobs: print it through a print server that"
        reason+=" root runs"
    fi
    filter_job "$name" "$options" "$reason"
    [ -n "$reason" ] || expect_secret "$name" "$kind" "$root/out/job.prn"
    [ "$(id -u)" = 0 ] && [[ " $listless_kinds " == *" $kind "* ]] &&
        [[ " $listless_states " == *" $state "* ]] || return 0
    filter_job "$name, options without the list" "$(without_list "$options")" "$reason"
    [ -n "$reason" ] || expect_secret "$name, options without the list" "$kind" "$root/out/job.prn"
}

secret_host_case() {
    local kind=$1 state=$2 name="plug-in host, $1, $2" folder reason
    keys_state "$state"
    folder=$root/host-$kind-$state
    mkdir -m 700 "$folder"
    secret_value "$kind" | "$secret_options" text "$kind" >"$folder/settings.txt" ||
        fail "$name: no settings text"
    reason=$(state_reason "$state" host "$kind")
    host_job "$name" "$folder" "$reason"
    [ -n "$reason" ] || expect_secret "$name" "$kind" "$folder/job.prn"
}

for kind in $secret_kinds; do
    for state in $key_states; do secret_filter_case "$kind" "$state"; done
done
echo "ok: the filter prints a job's secret only with both keys usable, and says why otherwise"
for kind in $secret_kinds; do
    for state in $key_states; do secret_host_case "$kind" "$state"; done
done
echo "ok: the plug-in host sends a job's secret only with its password key usable, and says why" \
    "otherwise"
keys_state usable

end_cases "password key under cupsd and the plug-in host"
