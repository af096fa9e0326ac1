#!/usr/bin/env bash
# The policy tool and the package's purge on cupsd.conf files: the driver's block goes in once
# and out again; a begin marker without its end leaves the file as it is and says so; adding
# names what the server's default policy lacks for the operations CUPS checks against it (a
# job's document, server-wide subscriptions, purging and cancelling under a claimed name), and
# nothing when the default policy has it; with --default-policy it adds those lines itself,
# shows them, keeps the old file and restarts nothing (the purge leaves both, saying so). On
# files an admin edited (comments that read like blocks, a second policy, limits of the
# admin's) it changes only the operations it moves and the lines it adds; a file cupsd -t
# refuses it leaves alone. Under cupsd, another user's server-wide purge under root's name
# passes on Debian's default policy and is refused once the tool has added the lines; on each
# edited file another user's CUPS-Get-Document is refused after the tool ran. A missing file is
# an error and a link is written through. status asks cupsd (the program $2) for the driver's
# queues and classes and names those off its policy or asking for a password, for root and
# another user alike, or says that all are on it; it reads the files only while cupsd does not
# run, which needs root. Every run of the tool ends before what it wrote is read.
set -euo pipefail
source_dir=$(realpath "$1")
export CORVALITH_CUPS_QUEUES=$(realpath "$2")
. "$source_dir/tests/skips.sh"
. "$source_dir/tests/filter_job_common.sh"
tool=$source_dir/packaging/cups-policy
policy=$source_dir/ppd/corvalith-policy.conf
stock=/usr/share/cups/cupsd.conf.default
[ -f "$stock" ] || fail "no $stock (cups-daemon)"
work=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-policy-tool-XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$source_dir/tests/private_cupsd.sh"
cupsd_own_check "$work"

# The operations that $1's default policy lacks, as the tool names them.
gaps() { "$tool" add "$1" "$policy" 2>&1 >/dev/null | sed -n 's/^  \([A-Za-z-]*\): .*/\1/p' | xargs; }

cp "$stock" "$work/stock.conf"
[ "$(gaps "$work/stock.conf")" = "Purge-Jobs Cancel-My-Jobs Create-Printer-Subscriptions" ] ||
    fail "Debian's default policy: $(gaps "$work/stock.conf")"
[ "$(grep -c '^<Policy corvalith>' "$work/stock.conf")" = 1 ] || fail "the policy was not added once"
printf 'LogLevel warn\n' >"$work/none.conf"
[ "$(gaps "$work/none.conf")" = \
    "CUPS-Get-Document Purge-Jobs Cancel-My-Jobs Create-Printer-Subscriptions" ] ||
    fail "no default policy: $(gaps "$work/none.conf")"
# A default policy named by DefaultPolicy, which lets anyone read documents; the stock one
# beside it is not the default.
{
    echo "DefaultPolicy open"
    sed -n '/^<Policy default>$/,/^<\/Policy>$/p' "$stock"
    sed -n '/^<Policy default>$/,/^<\/Policy>$/p' "$stock" | sed 's/^<Policy default>$/<Policy open>/' |
        awk '/<Limit CUPS-Get-Document>/ { skip = 1 } skip && /AuthType/ { skip = 0; next } 1'
} >"$work/named.conf"
[ "$(gaps "$work/named.conf")" = \
    "CUPS-Get-Document Purge-Jobs Cancel-My-Jobs Create-Printer-Subscriptions" ] ||
    fail "a named default policy without authentication for documents: $(gaps "$work/named.conf")"
# The lines the tool asks for, where it asks for them.
python3 - "$stock" "$work/mended.conf" <<'PY'
import sys
text = open(sys.argv[1]).read()
owners = '<Limit Send-Document Send-URI Hold-Job Release-Job Restart-Job Purge-Jobs'
text = text.replace(owners, '<Limit Create-Printer-Subscriptions>\n    AuthType Default\n'
                    '    Require user @SYSTEM\n  </Limit>\n\n  ' + owners, 1)
text = text.replace('Close-Job CUPS-Move-Job>\n    Require', 'Close-Job CUPS-Move-Job>\n'
                    '    AuthType Default\n    Require', 1)
open(sys.argv[2], 'w').write(text)
PY
"$tool" add "$work/mended.conf" "$policy" 2>"$work/mended.err"
[ ! -s "$work/mended.err" ] || fail "a default policy with the lines asked for: $(cat "$work/mended.err")"
"$tool" remove "$work/mended.conf"
grep -q 'corvalith' "$work/mended.conf" && fail "remove left the block"
"$tool" add "$work/none.conf" "$policy" >"$work/none.out" 2>&1
said=(
    '  Create-Printer-Subscriptions: AuthType Default and Require user @SYSTEM'
    "the gaps are not named with their lines"
    "corvalith-cups-policy: to add them: sudo corvalith-cups-policy add --default-policy $work/none.conf, then restart CUPS"
    "the one command that adds them is not named"
)
for ((i = 0; i < ${#said[@]}; i += 2)); do
    grep -qxF -- "${said[i]}" "$work/none.out" || fail "${said[i + 1]}: $(cat "$work/none.out")"
done
echo "ok: adding names what the default policy lacks"

# On request the tool adds those lines itself, shows them, keeps the old file and restarts
# nothing; without the request <Policy default> stays as it was.
default_of() { sed -n '/^<Policy default>$/,/^<\/Policy>$/p' "$1"; }
others_of() { sed '/^<Policy default>$/,/^<\/Policy>$/d' "$1"; }
mkdir "$work/bin"
for program in systemctl invoke-rc.d service cupsd; do
    printf '#!/bin/sh\necho "%s $*" >>%s/restarts\n' "$program" "$work" >"$work/bin/$program"
done
chmod 755 "$work/bin"/*
cp "$stock" "$work/request.conf"
PATH=$work/bin:$PATH "$tool" add "$work/request.conf" "$policy" 2>/dev/null
cmp -s <(default_of "$stock") <(default_of "$work/request.conf") ||
    fail "add without --default-policy changed <Policy default>"
cp "$work/request.conf" "$work/request.before"
PATH=$work/bin:$PATH "$tool" add --default-policy "$work/request.conf" "$policy" \
    >"$work/request.out" 2>"$work/request.err"
[ ! -s "$work/request.err" ] || fail "--default-policy left something to say: $(cat "$work/request.err")"
[ -z "$(gaps "$work/request.conf")" ] || fail "--default-policy left gaps: $(gaps "$work/request.conf")"
cmp -s "$work/request.before" "$work/request.conf.corvalith-old" || fail "no copy of the old file"
cmp -s <(others_of "$work/request.before") <(others_of "$work/request.conf") ||
    fail "--default-policy changed more than <Policy default>"
for line in '+   <Limit Purge-Jobs Cancel-My-Jobs>' '+   <Limit Create-Printer-Subscriptions>' \
    '+     Require user @SYSTEM' '-   <Limit Send-Document Send-URI Hold-Job Release-Job Restart-Job Purge-Jobs Set-Job-Attributes'; do
    grep -qF -- "$line" "$work/request.out" ||
        fail "--default-policy does not show '$line': $(cat "$work/request.out")"
done
[ ! -e "$work/restarts" ] || fail "the tool restarted: $(cat "$work/restarts")"
cp "$work/request.conf" "$work/request.mended"
"$tool" add --default-policy "$work/request.conf" "$policy" >"$work/again.out" 2>&1
cmp -s "$work/request.conf" "$work/request.mended" && [ ! -s "$work/again.out" ] ||
    fail "a second --default-policy changed the file: $(cat "$work/again.out")"
if "$tool" add --default-policy "$work/none.conf" "$policy" 2>"$work/none.err"; then
    fail "--default-policy succeeded without a default policy to add to"
fi
grep -q 'has no <Policy default> to add the lines to; nothing changed' "$work/none.err" ||
    fail "--default-policy without a default policy does not say why: $(cat "$work/none.err")"
echo "ok: --default-policy adds the lines itself and keeps the old file"

# A missing file is an error for every action; a link is written through to its target and
# stays a link.
for action in add remove status; do
    code=0
    "$tool" "$action" "$work/missing.conf" "$policy" >"$work/missing.out" 2>&1 || code=$?
    [ "$code" = 1 ] || fail "$action on a missing file exited $code: $(cat "$work/missing.out")"
    [ "$(cat "$work/missing.out")" = "corvalith-cups-policy: no $work/missing.conf$(
        [ "$action" = status ] || echo '; nothing changed')" ] ||
        fail "$action on a missing file said: $(cat "$work/missing.out")"
done
mkdir "$work/target"
cupsd_own_check "$work/target"
cp "$stock" "$work/target/cupsd.conf"
ln -s target/cupsd.conf "$work/link.conf"
"$tool" add "$work/link.conf" "$policy" >"$work/link.out" 2>/dev/null
[ "$(readlink "$work/link.conf")" = target/cupsd.conf ] || fail "add replaced the link"
[ "$(grep -c '^<Policy corvalith>' "$work/target/cupsd.conf")" = 1 ] || fail "add left the target"
[ "$(cat "$work/link.out")" = "corvalith-cups-policy: wrote $work/target/cupsd.conf, which \
$work/link.conf links to" ] || fail "add through a link said: $(cat "$work/link.out")"
"$tool" remove "$work/link.conf" >/dev/null
[ -L "$work/link.conf" ] && cmp -s "$stock" "$work/target/cupsd.conf" || fail "remove through a link"
! ls "$work/target" | grep corvalith || fail "the tool's files were left beside the target"
echo "ok: a missing file is an error, a link is written through"

# The purge script as the package has it, on a cupsd.conf of the test's, with a CUPS folder of
# the test's and no server: the machine's queues and cupsd are not the test's to change.
sed -e "s|@CORVALITH_CONFIG_DIR@|$work/etc|" -e 's|@CORVALITH_RESTART_CUPS@|echo restarted|' \
    -e "/@CORVALITH_DRIVER_QUEUES@/{r $source_dir/packaging/driver-queues.sh" -e 'd}' \
    "$source_dir/packaging/postrm.in" | sed "s|/etc/cups/|$work/cups/|g" >"$work/postrm"
! grep -n /etc/ "$work/postrm" || fail "the purge script still names the machine's /etc"
purge() { CORVALITH_CUPSD_CONF=$1 CUPS_SERVER=$work/no-cupsd.sock sh "$work/postrm" purge; }
printf 'LogLevel warn\n' >"$work/purge.conf"
cp "$work/purge.conf" "$work/purge.before"
"$tool" add "$work/purge.conf" "$policy" 2>/dev/null
[ "$(purge "$work/purge.conf")" = restarted ] || fail "the purge did not restart CUPS"
cmp -s "$work/purge.conf" "$work/purge.before" || fail "the purge left the policy"
# Through a link, the purge takes the policy out of the link's target and the link stays.
cp "$work/purge.before" "$work/target/purge.conf"
ln -s target/purge.conf "$work/purge-link.conf"
"$tool" add "$work/purge-link.conf" "$policy" >/dev/null 2>&1
[ "$(purge "$work/purge-link.conf")" = restarted ] && [ -L "$work/purge-link.conf" ] &&
    cmp -s "$work/target/purge.conf" "$work/purge.before" || fail "the purge through a link"
# After --default-policy the purge leaves the old file and the lines, saying so.
cp "$stock" "$work/purge.conf"
"$tool" add --default-policy "$work/purge.conf" "$policy" >/dev/null
cp "$work/purge.conf.corvalith-old" "$work/purge.old"
[ "$(purge "$work/purge.conf")" = "restarted
corvalith: left $work/purge.conf.corvalith-old, the copy of \
cupsd.conf that corvalith-cups-policy add --default-policy kept for you; it still holds the \
driver's policy, so delete it rather than put it back: sudo rm $work/purge.conf.corvalith-old
corvalith: left the lines that corvalith-cups-policy add --default-policy added to the default \
policy in $work/purge.conf: they keep other users from the documents and jobs of every queue, \
not only the driver's" ] || fail "the purge does not say what it leaves: $(purge "$work/purge.conf")"
cmp -s "$work/purge.conf.corvalith-old" "$work/purge.old" || fail "the purge changed the old file"
! grep -q '^<Policy corvalith>' "$work/purge.conf" || fail "the purge left the driver's policy"
[ -z "$(gaps "$work/purge.conf")" ] || fail "the purge took the default policy's lines"

# A block whose end line was lost: the lines after its begin are kept, and each says so.
begin='# BEGIN corvalith: the print driver'"'"'s operation policy (corvalith-cups-policy)'
printf '%s\n' 'LogLevel warn' "$begin" '<Policy corvalith>' '</Policy>' 'MaxJobs 500' \
    >"$work/cut.conf"
cp "$work/cut.conf" "$work/cut.before"
for action in add remove; do
    if "$tool" "$action" "$work/cut.conf" "$policy" 2>"$work/cut.err"; then
        fail "$action succeeded on a block without its end"
    fi
    cmp -s "$work/cut.conf" "$work/cut.before" || fail "$action changed a block without its end"
    grep -q "without its end line '# END corvalith'; nothing changed" "$work/cut.err" ||
        fail "$action did not say why: $(cat "$work/cut.err")"
done
[ -z "$(purge "$work/cut.conf" 2>"$work/cut.err")" ] || fail "the purge restarted CUPS for nothing"
cmp -s "$work/cut.conf" "$work/cut.before" || fail "the purge changed a block without its end"
grep -q "without its '# END corvalith'; left as it is" "$work/cut.err" ||
    fail "the purge did not say why: $(cat "$work/cut.err")"
[ ! -e "$work/cut.conf.corvalith-new" ] || fail "a half-made file was left"
echo "ok: a block without its end is left as it is"

# An admin's edits of cupsd.conf, a row each: what it is, where its lines go (before or after
# the first line that is the anchor), the lines, and what the tool's file holds of them where
# it moves their operations (empty: the lines as they are). The tool does on each file what it
# does on the stock one, the admin's lines kept in place, and a second run changes nothing.
# $1 with the lines $4 put $2 its first line $3, written to $5.
put_in() {
    python3 - "$@" <<'PY'
import sys
path, where, anchor, text, out = sys.argv[1:6]
lines = open(path).read().split('\n')
at = lines.index(anchor) + (where == 'after')
lines[at:at] = text.split('\n')
open(out, 'w').write('\n'.join(lines))
PY
}
note='  # <Limit Purge-Jobs> for every user, as the admin noted'
second_policy=$(sed -n '/^<Policy default>$/,/^<\/Policy>$/p' "$stock" |
    sed 's/^<Policy default>$/<Policy custom>/; /^  <Limit CUPS-Get-Document>$/i\  # <Limit Purge-Jobs> here too')
edits=(
    "a comment that reads like a limit above the document's" before '  <Limit CUPS-Get-Document>'
    "$note" ''
    "a comment that reads like a limit at the policy's start" before '  JobPrivateAccess default'
    "$note" ''
    "a second policy with such a comment" after '</Policy>' "$second_policy" ''
    "an extra limit" before '  <Limit All>'
    $'  <Limit Get-Printer-Attributes>\n    Order deny,allow\n  </Limit>' ''
    "a limit of its own for an operation the tool moves" before '  <Limit All>'
    $'  <Limit Purge-Jobs>\n    # who may purge, as the admin first had it\n    Order deny,allow\n  </Limit>'
    '    # who may purge, as the admin first had it'
)
mend() { "$tool" add --default-policy "$1" "$policy"; }
cp "$stock" "$work/plain.conf"
mend "$work/plain.conf" >/dev/null 2>&1
for ((i = 0; i < ${#edits[@]}; i += 5)); do
    what=${edits[i]} kept=${edits[i + 4]:-${edits[i + 3]}}
    put_in "$stock" "${edits[i + 1]}" "${edits[i + 2]}" "${edits[i + 3]}" "$work/edited.conf"
    put_in "$work/plain.conf" "${edits[i + 1]}" "${edits[i + 2]}" "$kept" "$work/expected.conf"
    mend "$work/edited.conf" >/dev/null 2>"$work/edited.err" ||
        fail "$what: the tool failed: $(cat "$work/edited.err")"
    diff "$work/expected.conf" "$work/edited.conf" >"$work/edited.diff" ||
        fail "$what: the tool changed the admin's lines: $(cat "$work/edited.diff")"
    cp "$work/edited.conf" "$work/edited.once"
    mend "$work/edited.conf" >"$work/again.out" 2>&1 || fail "$what: a second run failed"
    cmp -s "$work/edited.once" "$work/edited.conf" && [ ! -s "$work/again.out" ] ||
        fail "$what: a second run changed the file: $(cat "$work/again.out")"
done
echo "ok: the admin's comments, policies and limits stay where they were, also on a second run"

# A file that cupsd -t refuses is not written, and the tool says why.
if [ -x /usr/sbin/cupsd ]; then
    { cat "$stock"; echo 'NoSuchDirective yes'; } >"$work/refused.conf"
    cp "$work/refused.conf" "$work/refused.before"
    if mend "$work/refused.conf" >/dev/null 2>"$work/refused.err"; then
        fail "the tool wrote a file that cupsd -t refuses"
    fi
    cmp -s "$work/refused.conf" "$work/refused.before" && [ ! -e "$work/refused.conf.corvalith-old" ] ||
        fail "a file that cupsd -t refuses was changed"
    grep -q 'cupsd -t refuses the file it would write; nothing changed' "$work/refused.err" &&
        grep -q 'NoSuchDirective' "$work/refused.err" ||
        fail "the refusal does not say why: $(cat "$work/refused.err")"
    echo "ok: a file that cupsd -t refuses is left as it is"
else
    skip_case "a file that cupsd -t refuses needs cupsd"
fi

# Under cupsd with Debian's default policy and the driver's: another user purges every job of the
# server claiming to be root, until --default-policy has added the lines and CUPS restarted.
if [ "$(id -u)" != 0 ] || ! command -v useradd >/dev/null || [ ! -x /usr/sbin/cupsd ]; then
    skip_case "the server-wide purge under cupsd needs root, useradd and cupsd"
    end_cases "cups policy tool"
fi
cupsd_make_root policy-tool
trap 'cupsd_remove_users; rm -rf "$work"; cupsd_cleanup' EXIT
cupsd_policy=/dev/null cupsd_prepare "$root" "$source_dir"
cp "$root/cupsd.conf" "$work/prepared.conf"
"$tool" add "$root/cupsd.conf" "$policy" 2>/dev/null
cupsd_start "$root"
cupsd_add_queue -o printer-op-policy=corvalith
attacker=cvt-$$
cupsd_add_user "$attacker"
printf '%s\n' '{ OPERATION Purge-Jobs' '  GROUP operation-attributes-tag' \
    '  ATTR charset attributes-charset utf-8' '  ATTR naturalLanguage attributes-natural-language en' \
    '  ATTR uri printer-uri $uri' '  ATTR name requesting-user-name root' \
    '  STATUS successful-ok }' >"$root/purge.test"
chmod 644 "$root/purge.test"
# A job of root's that waits in the stopped queue; its id.
waiting_job() {
    lp -d "$queue" "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p'
}
purge_as_attacker() {
    runuser -u "$attacker" -- ipptool -t "$(cupsd_uri /)" "$root/purge.test" >"$root/purge.txt" 2>&1
}
cupsdisable "$queue"
id=$(waiting_job)
purge_as_attacker || fail "the stock default policy refused the purge: $(cat "$root/purge.txt")"
if lpstat -o "$queue" | grep -q "^$queue-$id "; then fail "the purge left the job"; fi
PATH=$work/bin:$PATH "$tool" add --default-policy "$root/cupsd.conf" "$policy" >/dev/null
[ ! -e "$work/restarts" ] || fail "the tool restarted: $(cat "$work/restarts")"
cupsd_restart "$root"
cupsdisable "$queue"
id=$(waiting_job)
if purge_as_attacker; then fail "another user purged the server's jobs after --default-policy"; fi
grep -Eq 'status-code = client-error-(forbidden|not-authorized)' "$root/purge.txt" ||
    fail "the purge was not refused: $(cat "$root/purge.txt")"
lpstat -o "$queue" | grep -q "^$queue-$id " || fail "the refused purge took the job"
ipptool -t "$(cupsd_uri /)" "$root/purge.test" >"$root/purge.txt" 2>&1 ||
    fail "root's own purge failed: $(cat "$root/purge.txt")"
echo "ok: after --default-policy another user's server-wide purge is refused, root's passes"

# Each of the admin's edits under cupsd, after each of two runs of the tool and a restart of
# CUPS: another user reading the document of root's waiting job is refused, root reads it.
printf '%s\n' '{ OPERATION CUPS-Get-Document' '  GROUP operation-attributes-tag' \
    '  ATTR charset attributes-charset utf-8' '  ATTR naturalLanguage attributes-natural-language en' \
    '  ATTR uri printer-uri $uri' '  ATTR integer job-id $job' '  ATTR integer document-number 1' \
    '  ATTR name requesting-user-name root' '  STATUS successful-ok }' >"$root/document.test"
chmod 644 "$root/document.test"
document() { "$@" ipptool -t -d "job=$id" "$(cupsd_uri "/printers/$queue")" "$root/document.test"; }
for ((i = 0; i < ${#edits[@]}; i += 5)); do
    what=${edits[i]}
    put_in "$work/prepared.conf" "${edits[i + 1]}" "${edits[i + 2]}" "${edits[i + 3]}" "$root/cupsd.conf"
    "$tool" add "$root/cupsd.conf" "$policy" 2>/dev/null
    for run in first second; do
        mend "$root/cupsd.conf" >/dev/null || fail "$what: the tool's $run run failed under cupsd"
        cupsd_restart "$root"
        cupsdisable "$queue"
        id=$(waiting_job)
        if document runuser -u "$attacker" -- >"$root/document.txt" 2>&1; then
            fail "$what: another user read root's document after the tool's $run run"
        fi
        grep -Eq 'status-code = client-error-(forbidden|not-authorized)' "$root/document.txt" ||
            fail "$what, $run run: another user's CUPS-Get-Document was not refused: $(cat "$root/document.txt")"
        document env >"$root/document.txt" 2>&1 ||
            fail "$what, $run run: root cannot read her document: $(cat "$root/document.txt")"
    done
done
echo "ok: on each edited file another user's CUPS-Get-Document is refused after the tool ran"

# status asks cupsd: a queue and a class made a moment before are named at once, with the
# command that puts each on, for root and for another user alike, and no queue or class of
# another driver; so is a queue that asks its clients for a password. Once the commands ran, one
# line says that all are on the policy. While cupsd does not run the files tell, to root only.
sed '/^\*cupsFilter/d' "$source_dir/ppd/LYN4080_.ppd" >"$root/other.ppd"
{
    lpadmin -p Corvalith_Lost -v "file://$root/out/lost.prn" -P "$source_dir/ppd/LYN4080_.ppd"
    lpadmin -p Other -v "file://$root/out/other.prn" -P "$root/other.ppd"
    lpadmin -p Corvalith_Lost -c Corvalith_Floor
    lpadmin -p "$queue" -c Corvalith_Floor
    lpadmin -p Other -c Other_Floor
    lpadmin -p "$queue" -o auth-info-required=username,password
} 2>/dev/null || fail "lpadmin could not make the queues and classes"
mkdir -m 700 "$root/attacker-tmp"
chown "$attacker" "$root/attacker-tmp"
# The tool's status, as $1 (root or attacker), into $root/status.out and .code.
status_as() {
    local code=0
    if [ "$1" = root ]; then
        "$tool" status "$root/cupsd.conf" >"$root/status.out" 2>&1 || code=$?
    else
        runuser -u "$attacker" -- env CUPS_SERVER="$CUPS_SERVER" TMPDIR="$root/attacker-tmp" \
            CORVALITH_CUPS_QUEUES="$CORVALITH_CUPS_QUEUES" "$tool" status "$root/cupsd.conf" \
            >"$root/status.out" 2>&1 || code=$?
    fi
    echo "$code" >"$root/status.code"
}
floor="the class Corvalith_Floor of queues of the Corvalith 4080 driver is not on the driver's CUPS \
policy, so CUPS does not check who sends the jobs that come through it and the driver refuses \
their passwords; give it the policy with: sudo lpadmin -p Corvalith_Floor -o \
printer-op-policy=corvalith"
lost="the queue Corvalith_Lost of the Corvalith 4080 driver is not on the driver's CUPS policy, so \
CUPS does not check who sends its jobs and the driver refuses their passwords; put it on with: \
sudo lpadmin -p Corvalith_Lost -o printer-op-policy=corvalith"
asks="the queue $queue of the Corvalith 4080 driver asks its clients for a password \
(auth-info-required username,password), so CUPS does not check who sends its jobs over the \
network and the driver refuses their passwords; remove that with: sudo lpadmin -p $queue -o \
auth-info-required=none"
for user in root attacker; do
    status_as "$user"
    [ "$(cat "$root/status.code")" = 3 ] && [ "$(cat "$root/status.out")" = "$floor
$lost
$asks" ] || fail "status as $user, exit $(cat "$root/status.code"): $(cat "$root/status.out")"
done
status_as root
sed -n 's/.*with: sudo //p' "$root/status.out" | while read -r command; do
    $command || fail "status named a command that fails: $command"
done
all="the queues and classes of the Corvalith 4080 driver are all on the driver's CUPS policy: \
Corvalith_Floor Corvalith_Lost $queue"
# Each row: the user, whether cupsd runs, the exit status and what the tool says.
cases=(
    root running 0 "$all"
    attacker running 0 "$all"
    root stopped 0 "$all"
    attacker stopped 1 "corvalith-cups-policy: CUPS does not run, and its queues in $root are \
for root to read: sudo corvalith-cups-policy status $root/cupsd.conf"
)
for ((i = 0; i < ${#cases[@]}; i += 4)); do
    if [ "${cases[i + 1]}" = stopped ] && [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid"
        wait "$cupsd_pid" 2>/dev/null || true
        cupsd_pid=
    fi
    status_as "${cases[i]}"
    [ "$(cat "$root/status.code")" = "${cases[i + 2]}" ] &&
        [ "$(cat "$root/status.out")" = "${cases[i + 3]}" ] ||
        fail "status as ${cases[i]}, cupsd ${cases[i + 1]}, exit $(cat "$root/status.code"): $(cat "$root/status.out")"
done
echo "ok: status names at once the driver's queues and classes off its policy or asking for a \
password with the command for each, for any user, and says when all are on it"
end_cases "cups policy tool"
