#!/usr/bin/env bash
# A confidential job either carries its secrets encrypted with the driver's password key or does
# not print. Both routes, the filter under a private cupsd and a plug-in host, print a Secure
# Print job whose user the printer authenticates by password with the key readable, missing,
# unreadable and holding random bytes, each with both secrets, without its PIN and without its
# login password: only the readable key with both secrets prints, and its two secret lines
# decrypt with the test's key to what was typed; every other job sends not a byte and gives one
# reason. Unreadable for the filter is a key its user (lp) may not read; for the plug-in host a
# key of root's and lp's, as installed, read by a user outside lp that the test makes.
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
[ -x /usr/sbin/cupsd ] || fail "cupsd is not installed (scripts/install-deps)"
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
    echo "the job was not sent to the printer: its settings ask for $what; type it in the driver's settings, then print it again"
}
key_reason="the job's passwords cannot be encrypted for the printer: this program cannot read the driver's password key $key (missing, unreadable or not a key); ask the administrator to reinstall the driver, which installs it readable by root and the group lp, or to add this user to that group: nothing was sent to the printer"

# The printed job $2 of the case $1 carries both secrets, each as what was typed.
expect_secrets() {
    local line value
    for pair in "HOLDKEY2 $pin" "QRUSERKEY2 $password"; do
        line=$(grep -a "^@PJL SET ${pair%% *}=" "$2" | tr -d '\r') ||
            fail "$1: no ${pair%% *} line in the printed job"
        value=${line#*=\"}
        value=${value%\"}
        [ "$(decrypted "$value")" = "${pair#* }" ] ||
            fail "$1: ${pair%% *} does not hold what was typed"
    done
}

# The filter under cupsd: the job through lp with the options corvalith-print would send.
filter_case() {
    local state=$1 case=$2 name="filter, key $1, $2" options id reason errors
    key_state "$state"
    options=$(secrets_of "$case" | "$secret_options" login) || fail "$name: no job options"
    : >"$root/out/job.prn"
    # shellcheck disable=SC2086
    id=$(lp -d "$queue" -o document-format=application/vnd.cups-postscript $options \
        "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "$name: lp did not queue the job"
    if [ "$state" = readable ] && [ "$case" = both ]; then
        cupsd_wait_job "$id"
        [ -s "$root/out/job.prn" ] || fail "$name: nothing printed: $(tail -3 "$root/log/error_log")"
        expect_secrets "$name" "$root/out/job.prn"
        return
    fi
    if [ "$case" = both ]; then reason=$key_reason; else reason=$(lacked_reason "$case"); fi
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

# The plug-in host, as this script's user or as $3.
host_case() {
    local state=$1 case=$2 user=${3:-} name="plug-in host, key $1, $2" out run=()
    # As installed: root's, readable by the group lp, which the user is not in.
    if [ -n "$user" ]; then key_state readable; else key_state "$state"; fi
    local folder=$root/host-$state-$case
    mkdir -m 700 "$folder"
    {
        printf 'OutputMethod=Secure\nWaitModeSecurePrintId=%s\n' "$(hex job7)"
        # An empty value, since the driver's defaults may hold a PIN.
        printf 'WaitModePassword=%s\n' "$([ "$case" = no-pin ] || hex $pin)"
        printf 'UserAuthentication=MainBody\n'
        printf 'UserAuthenticationPassword=%s\n' "$([ "$case" = no-login ] || hex $password)"
    } >"$folder/settings.txt"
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
    out=$(${run[@]+"${run[@]}"} "$host" --model "ORVANE QUIRA Corvalith V4080" \
        --job-name "Confidential" \
        "job=$source_dir/examples/jobs/one-page.ps,$folder/job.prn,$folder/settings.txt" \
        2>"$folder/errors") || fail "$name: the host failed: $out $(cat "$folder/errors")"
    if [ "$state" = readable ] && [ "$case" = both ]; then
        grep -qx 'ProcessJobData: status=1 calls=[0-9]*' <<<"$out" ||
            fail "$name: the job did not finish: $out $(cat "$folder/errors")"
        expect_secrets "$name" "$folder/job.prn"
        return
    fi
    local reason
    if [ "$case" = both ]; then reason=$key_reason; else reason=$(lacked_reason "$case"); fi
    grep -qx 'ProcessJobData: status=2 calls=1' <<<"$out" ||
        fail "$name: the first answer is not a failure: $out"
    [ ! -s "$folder/job.prn" ] || fail "$name: the host got bytes of the job"
    if [ "$(grep -c '^ProcessJobData: ' "$folder/errors")" != 1 ] ||
        ! grep -qxF "ProcessJobData: $reason" "$folder/errors"; then
        fail "$name: not the one reason: $(cat "$folder/errors")"
    fi
}

for state in readable missing unreadable random; do
    for case in both no-pin no-login; do
        if [ "$(id -u)" != 0 ]; then
            # Such a server names no job's user to its filters (AUTH_UID, AUTH_USERNAME).
            skip_case "filter, key $state, $case: a server run by a user other than root does not"\
" check who sends its jobs, so the filter takes no secrets"
            continue
        fi
        if [ "$state" = unreadable ] && ! $as_root; then
            skip_case "filter, key unreadable, $case: a key its reader may not read needs root and the group lp"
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
                skip_case "plug-in host, key unreadable, $case: a key its reader may not read needs root and a user outside lp"
                continue
            fi
            host_case unreadable "$case" "$outsider"
            continue
        fi
        host_case "$state" "$case"
    done
done
echo "ok: the plug-in host answers only with a readable key and both secrets"

end_cases "password key under cupsd and the plug-in host"
