#!/usr/bin/env bash
# A job's secrets (a password, a secure-print PIN, relay-server login values) are sealed to the
# filter's key: the filter alone writes the same bytes for the sealed options as for the record
# with its secrets in clear, and without its key (or with another, or one other users may read)
# sends nothing and fails with the reason. Then, while
# 20 such jobs print through a private cupsd, another local user (one the test makes) reads every
# /proc/*/cmdline and environ it may and finds none of the secrets, in clear or in Base64; nor
# does it get the job's options through IPP.
set -euo pipefail
filter=$(realpath "$1")
options=$(realpath "$2")
job_attributes=$(realpath "$3")
source_dir=$(realpath "$4")
. "$source_dir/tests/skips.sh"
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

cupsd_make_root secrets
cupsd_prepare "$root" "$source_dir"
cp "$filter" "$root/bin/filter/pstoCorvalith_4080"
cupsd_secrets_keys "$root" "$source_dir"
cupsd_listen_tcp "$root"
cupsd_start "$root"
cupsd_add_queue -o printer-op-policy=corvalith

clear=$("$options" clear)
sealed=$("$options" sealed)
mapfile -t secrets < <("$options" secrets)
grep -q -- '-o T_PCS0001=' <<<"$sealed" || fail "no sealed secrets in the options"

# The filter alone on one job: $1 the lp options, $2 the private key file; as cupsd runs it for
# a job whose user it checked through the local socket.
filter_alone() {
    PPD=$source_dir/ppd/LYN4080_.ppd CORVALITH_PRINTER_ADDRESS_FILE=/nonexistent \
        CORVALITH_SECRETS_KEY_FILE=$2 AUTH_USERNAME=${auth_username-$(id -un)} \
        AUTH_INFO_REQUIRED=none timeout 60 "$filter" 1 "$(id -un)" Title 1 "${1//-o /}" \
        "$source_dir/examples/jobs/one-page.ps"
}
filter_alone "$clear" /nonexistent >"$root/clear.prn" 2>/dev/null
filter_alone "$sealed" "$keys/secrets-key.pem" >"$root/sealed.prn" 2>"$root/sealed.err"
cmp -s "$root/clear.prn" "$root/sealed.prn" ||
    fail "the sealed job differs from the one with its secrets in clear"
[ ! -s "$root/sealed.err" ] || fail "warnings for a sealed job: $(cat "$root/sealed.err")"
# A job that needs its secrets and cannot open them sends not a byte and fails, saying why in
# its one error line, the last the printer shows ($3 the options, the sealed ones by default).
refused() {
    local key=$1 why=$2 status=0
    filter_alone "${3:-$sealed}" "$key" >"$root/refused.prn" 2>"$root/refused.err" || status=$?
    [ "$status" = 2 ] || fail "the filter ended with $status for a job it cannot open ($why)"
    [ ! -s "$root/refused.prn" ] || fail "bytes went to the printer without the secrets ($why)"
    grep -q "^ERROR: the job was not sent to the printer: .*$why" "$root/refused.err" ||
        fail "the refusal does not say '$why': $(cat "$root/refused.err")"
    [ "$(grep -c '^ERROR:' "$root/refused.err")" = 1 ] ||
        fail "more than one reason for one refusal ($why): $(cat "$root/refused.err")"
}
refused /nonexistent \
    "the driver's key to the job's passwords /nonexistent is missing; the administrator installs"
other=$(mktemp -d "$root/other-XXXXXX")
openssl genpkey -algorithm X25519 -out "$other/key.pem" 2>/dev/null
refused "$other/key.pem" "sealed for another installation of the driver"
cp "$keys/secrets-key.pem" "$other/open.pem"
chmod 644 "$other/open.pem"
refused "$other/open.pem" "open.pem is open to other users (permissions 0644)"
# A key file that is no plain file of root's or lp's is not read, and a FIFO does not hold the
# job.
mkfifo -m 640 "$other/fifo.pem"
refused "$other/fifo.pem" "fifo.pem is not a regular file"
if [ "$(id -u)" = 0 ]; then
    cp "$keys/secrets-key.pem" "$other/theirs.pem"
    chown 65534 "$other/theirs.pem"
    refused "$other/theirs.pem" "theirs.pem belongs to user 65534, not to root or lp"
fi
# A record that lost a part, whose last part was cut or that is gone while its sealed secrets
# are there: printing it with the defaults would drop the user's choices and their protection.
damaged="the job's settings arrived damaged; print it again"
refused "$keys/secrets-key.pem" "$damaged" "$(sed 's/-o T_PCD0002=[^ ]*//' <<<"$sealed")"
refused "$keys/secrets-key.pem" "$damaged" "$(sed 's/\(-o T_PCD0142=[^ ]*\)[^ ]\{9\} /\1 /' <<<"$sealed")"
refused "$keys/secrets-key.pem" "$damaged" "$(sed 's/-o T_PCD[0-9]*=[^ ]*//g' <<<"$sealed")"
refused /nonexistent "$damaged" "$(sed 's/-o T_PCD0002=[^ ]*//' <<<"$clear")"
# A job whose user cupsd did not check: the box stays shut. The filter's parent stands for
# cupsd: this shell, whose user other than root runs a server that checks no job's user.
unchecked=$(auth_username='' PRINTER=Office filter_alone "$sealed" "$keys/secrets-key.pem" 2>&1 >/dev/null || true)
not_sent="ERROR: the job was not sent to the printer"
if [ "$(id -u)" = 0 ]; then
    expected="$not_sent: the queue does not check who sends its jobs: give it the driver's policy with lpadmin -p Office -o printer-op-policy=corvalith"
else
    expected="$not_sent: the print server runs as the user $(id -un), not as root, and such a server does not check who sends its jobs: print it through a print server that root runs"
    skip_case "a job from a queue without the driver's policy on a server root runs: the filter's parent is this shell, which is not root's"
fi
[ "$unchecked" = "$expected" ] || fail "a job whose user cupsd did not check: $unchecked"
# Without its sealed secrets and their names the record holds no secure-print password: the job
# is refused too; one that still names them has lost them on the way.
refused /nonexistent "its settings ask for Secure Print, but they carry no Secure Print password" \
    "$(sed 's/-o T_PC[SL][0-9]*=[^ ]*//g' <<<"$sealed")"
refused /nonexistent "the job's settings name passwords that did not come with it" \
    "$(sed 's/-o T_PCS[0-9]*=[^ ]*//g' <<<"$sealed")"
# The PJL lines that carry the secrets: those that other secret values change.
filter_alone "$("$options" other)" /nonexistent >"$root/other.prn" 2>/dev/null
secret_lines=$({ diff <(grep -a '^@PJL' "$root/clear.prn") <(grep -a '^@PJL' "$root/other.prn") ||
    true; } | sed -n 's/^< //p')
[ -n "$secret_lines" ] || fail "no PJL line carries a secret"
echo "ok: the filter opens the sealed secrets; the PJL is the same as with them in clear"

if [ "$(id -u)" != 0 ] || ! command -v useradd >/dev/null; then
    skip_case "reading /proc as another user needs root and useradd (to make the user)"
    end_cases "sealed secrets under cupsd"
fi
other=cvo-$$
trap 'cupsd_remove_users; cupsd_cleanup' EXIT
cupsd_add_user "$other"

# A longer job keeps the filter running for the watcher to see.
job=$root/long.ps
long_postscript "$job" 400

# The other user: reads every cmdline and environ it may until told to stop, keeping each
# distinct text once.
watch=$root/watch
cupsd_users_folder "$watch"
cat >"$watch/watch.py" <<'PY'
import os, sys
folder = sys.argv[1]
seen = set()
while not os.path.exists(os.path.join(folder, 'stop')):
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        for name in ('cmdline', 'environ'):
            try:
                with open('/proc/%s/%s' % (pid, name), 'rb') as f:
                    seen.add(f.read())
            except OSError:
                pass
with open(os.path.join(folder, 'seen'), 'wb') as out:
    out.write(b'\n\0\n'.join(seen))
PY
runuser -u "$other" -- python3 "$watch/watch.py" "$watch" &
watcher=$!
trap 'touch "$watch/stop"; wait "$watcher" 2>/dev/null; cupsd_remove_users; cupsd_cleanup' EXIT

ids=()
for _ in $(seq 20); do
    # shellcheck disable=SC2086
    id=$(lp -d "$queue" -t Title -o document-format=application/vnd.cups-postscript $sealed \
        "$job" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "lp did not queue the job"
    ids+=("$id")
done
for id in "${ids[@]}"; do cupsd_wait_job "$id"; done
touch "$watch/stop"
wait "$watcher"
trap 'cupsd_remove_users; cupsd_cleanup' EXIT
[ -s "$root/out/job.prn" ] || fail "nothing reached the device: $(tail -5 "$root/log/error_log")"
while IFS= read -r line; do
    grep -aqxF -- "$line" "$root/out/job.prn" ||
        fail "the printed job lacks a secret's PJL line: $(grep WARNING "$root/log/error_log")"
done <<<"$secret_lines"

python3 - "$watch/seen" "${secrets[@]}" <<'PY'
import base64, sys
seen = open(sys.argv[1], 'rb').read()
if b'T_PCS0001=' not in seen:
    sys.exit('FAIL: the other user never saw a filter at work')
for secret in sys.argv[2:]:
    raw = secret.encode()
    forms = [raw]
    # The secret's Base64 text at each of the three alignments, without the characters that
    # the bytes around it share.
    for shift in range(3):
        text = base64.b64encode(b'\0' * shift + raw + b'\0' * 3)
        start = (shift * 4 + 2) // 3
        end = ((shift + len(raw)) * 4) // 3
        forms.append(text[start:end])
    for form in forms:
        if form in seen:
            sys.exit('FAIL: another user read a secret (%r)' % form)
PY
echo "ok: another user read no secret while 20 jobs printed"

"$job_attributes" "${ids[0]}" | grep -q '^T_PCS0001=' || fail "the owner cannot read the job's options"
runuser -u "$other" -- env CUPS_SERVER="$CUPS_SERVER" "$job_attributes" "${ids[0]}" >"$root/other.txt" ||
    fail "another user got no answer"
grep -q "^job-id=${ids[0]}$" "$root/other.txt" || fail "another user did not get the job"
if grep -q 'T_PC' "$root/other.txt"; then fail "another user read the job's settings"; fi
echo "ok: another user reads no job's options"

# A user of the server's own prints through the local socket, where cupsd takes her name from
# the peer's credentials, and over TCP with her password: the filter opens her secrets both ways.
victim=cvv-$$
password=$(cupsd_random_password)
cupsd_add_user "$victim" "$password"
victim_sealed=$(CUPS_USER=$victim "$options" sealed)
# The job $1 printed with every secret's line.
expect_secrets_printed() {
    cupsd_wait_job "$1"
    while IFS= read -r line; do
        grep -aqxF -- "$line" "$root/out/job.prn" ||
            fail "$2: the printed job lacks a secret's line: $(tail -3 "$root/log/error_log")"
    done <<<"$secret_lines"
}
: >"$root/out/job.prn"
# shellcheck disable=SC2086
id=$(runuser -u "$victim" -- env CUPS_SERVER="$CUPS_SERVER" lp -d "$queue" \
    -o document-format=application/vnd.cups-postscript $victim_sealed \
    "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$id" ] || fail "the user could not queue her job through the socket"
expect_secrets_printed "$id" "through the socket"
# shellcheck disable=SC2086
cupsd_print_job_request "$root/print-job.test" "$victim" "" $victim_sealed
: >"$root/out/job.prn"
cupsd_in_network ipptool -tv -f "$source_dir/examples/jobs/one-page.ps" \
    "ipp://$victim:$password@$cupsd_tcp/printers/$queue" "$root/print-job.test" >"$root/tcp.txt" 2>&1 ||
    fail "the user's job over TCP was refused: $(grep -E 'status-code|FAIL' "$root/tcp.txt")"
id=$(cupsd_ipp_job_id "$root/tcp.txt")
[ -n "$id" ] || fail "no job id for the job over TCP: $(cat "$root/tcp.txt")"
expect_secrets_printed "$id" "over TCP with a password"

# What kept cupsd from checking her is what the refusal of her job names: the queue asking its
# clients for a password, a class on the default policy that the job came through. Each fix it
# names prints her job.
expect_stopped_with() {
    cupsd_wait_job_stopped "$1" "$job_attributes"
    [ ! -s "$root/out/job.prn" ] || fail "$3: bytes went to the device"
    lpstat -l -p "$queue" | grep -qF "the job was not sent to the printer: $2" ||
        fail "$3: the queue does not say '$2': $(lpstat -l -p "$queue")"
    cancel "$1"
    cupsenable "$queue"
}
tcp_job() {
    : >"$root/out/job.prn"
    cupsd_in_network ipptool -tv -f "$source_dir/examples/jobs/one-page.ps" \
        "ipp://$victim:$password@$cupsd_tcp/printers/$queue" "$root/print-job.test" \
        >"$root/tcp.txt" 2>&1 ||
        fail "the user's job over TCP was refused: $(grep -E 'status-code|FAIL' "$root/tcp.txt")"
    cupsd_ipp_job_id "$root/tcp.txt"
}
lpadmin -p "$queue" -o auth-info-required=username,password
expect_stopped_with "$(tcp_job)" "the queue asks its clients for a password (auth-info-required), so cupsd does not check who sends its jobs: remove that with lpadmin -p $queue -o auth-info-required=none" \
    "a queue that asks for a password"
lpadmin -p "$queue" -o auth-info-required=none
expect_secrets_printed "$(tcp_job)" "over TCP once the queue asks for no password"
class=Corvalith_Floor
lpadmin -p "$queue" -c "$class"
cupsenable "$class"
cupsaccept "$class"
class_job() {
    : >"$root/out/job.prn"
    # shellcheck disable=SC2086
    runuser -u "$victim" -- env CUPS_SERVER="$CUPS_SERVER" lp -d "$class" \
        -o document-format=application/vnd.cups-postscript $victim_sealed \
        "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p'
}
expect_stopped_with "$(class_job)" "the class $class that the job came through does not check who sends its jobs: give it the driver's policy with lpadmin -p $class -o printer-op-policy=corvalith" \
    "a class off the driver's policy"
lpadmin -p "$class" -o printer-op-policy=corvalith
queue=$class expect_secrets_printed "$(class_job)" "through the class on the driver's policy"
echo "ok: the refusal names what kept cupsd from checking the user, and its fix prints the job"
end_cases "sealed secrets under cupsd"
