#!/usr/bin/env bash
# A job's secrets serve only its owner, on a private cupsd with the driver's policy and Debian's
# default policy. The owner (this script's user) prints with a secure-print PIN and a
# user-authentication password set in the settings program (the headless one) through
# corvalith-print --settings. A second user the script makes claims to be the owner (CUPS_USER,
# which libcups sends as requesting-user-name) to read the job's options and its document,
# cancel it and queue a job, and changes the queue's attributes and subscribes to its events:
# each is refused. It then copies the running filter's options from /proc, sealed secrets and
# all, into a job of its own: that job stops without a byte to the device, while the owner's job
# prints with them. So does the owner's job whose secrets were sealed to a key pair made anew
# while it waited. Without the public key, corvalith-print refuses a job that needs its secrets.
# The owner's job whose record lost a part stops. On the queue put back on the default policy
# the copied box under the owner's claimed name (lp -U, or auth-info) opens nothing, and
# corvalith-print seals nothing for it.
set -euo pipefail
print=$(realpath "$1")
module=$(realpath "$2")
filter=$(realpath "$3")
settings=$(realpath "$4")
job_attributes=$(realpath "$5")
source_dir=$(realpath "$6")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required
if [ "$(id -u)" != 0 ] || ! command -v useradd >/dev/null; then
    echo "SKIP: a second user for the attacker needs root and useradd"
    exit 77
fi

cupsd_make_root owner
cupsd_prepare "$root" "$source_dir"
cp "$filter" "$root/bin/filter/pstoCorvalith_4080"
cupsd_secrets_keys "$root" "$source_dir"
cupsd_start "$root"
cupsd_settings_environment "$module" "$settings"
cupsd_add_queue -o printer-op-policy=corvalith
owner=$(id -un)

# The attacker: a user of its own, gone when the script ends.
attacker=cvt-$$
watcher=
cleanup() {
    if [ -n "$watcher" ]; then
        touch "$watch/stop"
        wait "$watcher" 2>/dev/null || true
    fi
    cupsd_remove_users
    cupsd_cleanup
}
trap cleanup EXIT
cupsd_add_user "$attacker"
as_attacker() { runuser -u "$attacker" -- env CUPS_SERVER="$CUPS_SERVER" "$@"; }

# A job long enough for the attacker to find its filter at work.
job=$root/long.ps
long_postscript "$job" 300
chmod 644 "$job"

# The text form's hex of a secret, padded to its setting's width: made in the shell, so that
# no command line shows the secret.
hex_of() {
    local text=$1 hex= i
    for ((i = 0; i < ${#text}; i++)); do hex+=$(printf '%02X' "'${text:i:1}"); done
    for ((i = ${#text}; i < $2; i++)); do hex+=00; done
    echo "$hex"
}
pin=528816
password=Owner-Kq4Zt9
script="set:OutputMethod=Secure;set:WaitModeSecurePrintId=$(hex_of job7 9)"
script+=";set:WaitModePassword=$(hex_of $pin 9);set:UserAuthentication=MainBody"
script+=";set:UserAuthenticationPassword=$(hex_of $password 65);ok"

# The owner's job waits in the stopped queue while the attacker tries the queue.
cupsdisable "$queue"
title=owner-$$
id=$(CORVALITH_SETTINGS_SCRIPT=$script "$print" -d "$queue" -t "$title" --settings "$job" |
    sed -n 's/.*-\([0-9]*\)$/\1/p')
[ -n "$id" ] || fail "corvalith-print did not queue the owner's job"
"$job_attributes" "$id" | grep -q '^T_PCS0001=' || fail "the owner's job has no sealed secrets"

as_attacker "$job_attributes" "$id" >"$root/plain.txt" 2>&1 || true
grep -q "^job-id=$id$" "$root/plain.txt" || fail "the other user does not see the job: $(cat "$root/plain.txt")"
if grep -q 'T_PC' "$root/plain.txt"; then fail "the other user read the job's settings"; fi
if as_attacker env CUPS_USER="$owner" "$job_attributes" "$id" >"$root/spoof.txt" 2>&1; then
    if grep -q 'T_PC' "$root/spoof.txt"; then fail "a claimed name read the job's settings"; fi
fi
for claim in "$owner" "$attacker"; do
    if as_attacker env CUPS_USER="$claim" cancel "$queue-$id" 2>/dev/null; then
        fail "the other user cancelled the owner's job as $claim"
    fi
done
lpstat -o "$queue" | grep -q "^$queue-$id " || fail "the owner's job is gone"
if as_attacker env CUPS_USER="$owner" lp -d "$queue" "$job" >/dev/null 2>&1; then
    fail "the other user queued a job as the owner"
fi
echo "ok: claiming the owner's name reads, cancels and queues nothing"

# IPP requests of the queue by the other user, each beside the same request by the owner (an
# administrator here), which passes: the request itself is sound.
requests=$root/requests
mkdir -m 755 "$requests"
# An ipptool request $1 of the operation $2 that names the owner as its user, with the further
# lines given.
ipp_request() {
    local name=$1 operation=$2
    shift 2
    {
        echo "{ OPERATION $operation"
        echo "  GROUP operation-attributes-tag"
        echo "  ATTR charset attributes-charset utf-8"
        echo "  ATTR naturalLanguage attributes-natural-language en"
        echo "  ATTR uri printer-uri \$uri"
        echo "  ATTR name requesting-user-name $owner"
        printf '  %s\n' "$@"
        echo "  STATUS successful-ok }"
    } >"$requests/$name.test"
    chmod 644 "$requests/$name.test"
}
ipp_request document CUPS-Get-Document "ATTR integer job-id $id" "ATTR integer document-number 1"
ipp_request location Set-Printer-Attributes "GROUP printer-attributes-tag" \
    'ATTR text printer-location "owned by mallory"'
ipp_request subscription Create-Printer-Subscriptions "GROUP subscription-attributes-tag" \
    'ATTR keyword notify-pull-method ippget' 'ATTR keyword notify-events job-created,job-state-changed'
queue_uri=$(cupsd_uri "/printers/$queue")
for name in document location subscription; do
    if as_attacker ipptool -t "$queue_uri" "$requests/$name.test" >"$root/$name.txt" 2>&1; then
        fail "the other user's $name request passed: $(cat "$root/$name.txt")"
    fi
    grep -Eq 'status-code = client-error-(forbidden|not-authorized)' "$root/$name.txt" ||
        fail "the other user's $name request was not refused: $(cat "$root/$name.txt")"
done
if lpstat -l -p "$queue" | grep -q mallory; then fail "the other user renamed the location"; fi
for name in document location subscription; do
    ipptool -t "$queue_uri" "$requests/$name.test" >"$root/$name.txt" 2>&1 ||
        fail "the owner's $name request failed: $(cat "$root/$name.txt")"
done
echo "ok: the other user reads no document, changes no attribute and subscribes to no event"

# The attacker watches the command lines until it sees the sealed secrets of the owner's job (by
# its title: other servers may be printing too).
watch=$root/watch
cupsd_users_folder "$watch"
cat >"$watch/watch.py" <<'PY'
import os, sys, time
folder, title = sys.argv[1], sys.argv[2].encode()
while not os.path.exists(os.path.join(folder, 'stop')):
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            with open('/proc/%s/cmdline' % pid, 'rb') as f:
                arguments = f.read().split(b'\0')
        except OSError:
            continue
        options = [a for a in arguments if b'T_PCS0001=' in a]
        if options and len(arguments) > 3 and arguments[3] == title:
            with open(os.path.join(folder, 'options'), 'wb') as out:
                out.write(options[0])
            sys.exit(0)
    time.sleep(0.01)
PY
as_attacker python3 "$watch/watch.py" "$watch" "$title" &
watcher=$!
cupsenable "$queue"
cupsd_wait_job "$id"
touch "$watch/stop"
wait "$watcher" || true
watcher=
[ -s "$watch/options" ] || fail "the other user never saw the owner's filter at work"
cp "$root/out/job.prn" "$root/owner.prn"
pjl_line() { grep -a "^@PJL SET $1=" "$2" | tr -d '\r'; }
for key in HOLDKEY2 QRUSERKEY2; do
    line=$(pjl_line $key "$root/owner.prn")
    [ -n "$line" ] && [ "$line" != "@PJL SET $key=\"\"" ] ||
        fail "the owner's job lacks its secret ($key): $(grep WARNING "$root/log/error_log")"
done

# The copied options, the sealed box and the names of the secrets it holds included, in the
# attacker's own job.
python3 - "$watch/options" "$watch/lp-options" <<'PY'
import shlex, sys
text = open(sys.argv[1], 'rb').read().decode()
options = []
for word in shlex.split(text):
    name, _, value = word.partition('=')
    if name.startswith(('T_PCD', 'T_PCS', 'T_PCL')):
        options += ['-o', '%s=%s' % (name, value)]
open(sys.argv[2], 'w').write('\0'.join(options))
PY
# A job that stops without a byte to the device, telling its user why ($1 the job, $2 the
# reason; the queue's state is that reason too, the one error line of the filter).
expect_refused() {
    cupsd_wait_job_stopped "$1" "$job_attributes"
    [ ! -s "$root/out/job.prn" ] || fail "job $1 sent bytes to the device without its secrets"
    lpstat -l -o "$queue" | grep -A1 "^$queue-$1 " |
        grep -qF "Status: the job was not sent to the printer: $2" ||
        fail "lpstat does not show why job $1 stopped: $(lpstat -l -o "$queue")"
    lpstat -l -p "$queue" | grep -qF "the job was not sent to the printer: $2" ||
        fail "the queue's state is not why job $1 stopped: $(lpstat -l -p "$queue")"
    cancel "$queue-$1"
    cupsenable "$queue"
}
mapfile -d '' -t copied <"$watch/lp-options"
: >"$root/out/job.prn"
theirs=$(as_attacker lp -d "$queue" -o document-format=application/vnd.cups-postscript \
    "${copied[@]}" "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$theirs" ] || fail "the other user could not queue a job"
expect_refused "$theirs" "the job's passwords were sealed for another user's job"
echo "ok: copied into another user's job, the sealed secrets print nothing"

# The owner's job whose record lost a part on the way: printing it with the defaults would drop
# her choices and her job's protection.
without_part=()
for ((i = 0; i < ${#copied[@]}; i += 2)); do
    [[ ${copied[i + 1]} == T_PCD0002=* ]] || without_part+=("${copied[i]}" "${copied[i + 1]}")
done
: >"$root/out/job.prn"
id=$(lp -d "$queue" -o document-format=application/vnd.cups-postscript "${without_part[@]}" \
    "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$id" ] || fail "the owner could not queue the job without a part"
expect_refused "$id" "the job's settings arrived damaged; print it again"
echo "ok: a job whose record lost a part prints nothing and says so"

# The queue lost the driver's policy (cupsd puts such queues on the default policy when the
# policy leaves cupsd.conf): cupsd takes any name a client claims, and the copied box under the
# owner's name is refused, also with the owner's name in auth-info, which cupsd passes on as the
# job's login where the queue asks for one (the refusal then names that).
lpadmin -p "$queue" -o printer-op-policy=default
unchecked="the queue does not check who sends its jobs: give it the driver's policy with lpadmin -p $queue -o printer-op-policy=corvalith"
: >"$root/out/job.prn"
theirs=$(as_attacker lp -U "$owner" -d "$queue" -o document-format=application/vnd.cups-postscript \
    "${copied[@]}" "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$theirs" ] || fail "the other user could not queue a job under the owner's name"
lpstat -o "$queue" | grep -q "^$queue-$theirs  *$owner " || fail "the job is not under the owner's name"
expect_refused "$theirs" "$unchecked"
lpadmin -p "$queue" -o auth-info-required=username,password
cupsd_print_job_request "$requests/claimed.test" "$owner" "ATTR text auth-info $owner,guess" \
    "${copied[@]}"
: >"$root/out/job.prn"
as_attacker ipptool -tv -f "$source_dir/examples/jobs/one-page.ps" "$queue_uri" \
    "$requests/claimed.test" >"$root/claimed.txt" 2>&1 ||
    fail "the other user's job with auth-info was not queued: $(grep status-code "$root/claimed.txt")"
theirs=$(cupsd_ipp_job_id "$root/claimed.txt")
[ -n "$theirs" ] || fail "no job id for the job with auth-info: $(cat "$root/claimed.txt")"
# The name in auth-info is the client's word whatever the policy: that is the cause named first.
expect_refused "$theirs" "the queue asks its clients for a password (auth-info-required), so cupsd does not check who sends its jobs: remove that with lpadmin -p $queue -o auth-info-required=none"
lpadmin -p "$queue" -o auth-info-required=none
# corvalith-print seals nothing for such a queue: a job that needs its secrets is refused, one
# that does not prints without them.
if CORVALITH_SETTINGS_SCRIPT=$script "$print" -d "$queue" --settings \
    "$source_dir/examples/jobs/one-page.ps" >/dev/null 2>"$root/unchecked.err"; then
    fail "corvalith-print sealed secrets for a queue off the driver's policy"
fi
grep -qxF "corvalith-print: $unchecked" "$root/unchecked.err" ||
    fail "corvalith-print does not say why: $(cat "$root/unchecked.err")"
id=$(CORVALITH_SETTINGS_SCRIPT="set:OutputMethod=Print;set:UserAuthentication=Off;ok" "$print" \
    -d "$queue" --settings "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\)$/\1/p')
[ -n "$id" ] || fail "a job without secrets was refused on a queue off the driver's policy"
cupsd_wait_job "$id"
lpadmin -p "$queue" -o printer-op-policy=corvalith
echo "ok: on a queue off the driver's policy no sealed secret opens or is sealed"

# The owner's job sealed to the key pair that a reinstall replaced while the job waited.
cupsdisable "$queue"
id=$(CORVALITH_SETTINGS_SCRIPT=$script "$print" -d "$queue" --settings \
    "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\)$/\1/p')
[ -n "$id" ] || fail "corvalith-print did not queue the owner's second job"
(umask 077 && openssl genpkey -algorithm X25519 -out "$keys/renewed.pem" 2>/dev/null)
chmod 640 "$keys/renewed.pem"
if getent group lp >/dev/null; then chgrp lp "$keys/renewed.pem"; fi
mv "$keys/renewed.pem" "$keys/secrets-key.pem"
: >"$root/out/job.prn"
cupsenable "$queue"
expect_refused "$id" "the job's passwords were sealed for another installation of the driver"
echo "ok: a job sealed to a replaced key prints nothing and says why"

# Without the public key the secrets cannot go: a job that needs them is refused, saying what to
# install; one that does not prints.
without_key() {
    CORVALITH_SECRETS_PUBLIC_KEY_FILE=$root/nonexistent.pem CORVALITH_SETTINGS_SCRIPT=$1 \
        "$print" -d "$queue" --settings "$source_dir/examples/jobs/one-page.ps"
}
if without_key "$script" >/dev/null 2>"$root/nokey.err"; then
    fail "a job with secrets went without the public key"
fi
grep -q "nonexistent.pem cannot be read.*install the driver" "$root/nokey.err" ||
    fail "the refusal does not say what to install: $(cat "$root/nokey.err")"
id=$(without_key "set:OutputMethod=Print;set:UserAuthentication=Off;ok" 2>/dev/null |
    sed -n 's/.*-\([0-9]*\)$/\1/p')
[ -n "$id" ] || fail "a job without secrets was refused without the public key"
cupsd_wait_job "$id"
echo "job owner under cupsd: all cases passed"
