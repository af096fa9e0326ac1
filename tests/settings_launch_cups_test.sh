#!/usr/bin/env bash
# corvalith-print --settings against a private cupsd: the settings application (the headless
# program, its user a script) edits the queue's record, sends it back and exits; the front-end
# stores it and prints, and the job carries the change. Cancel prints nothing, says so and exits
# 3; a program that cannot start or fails before its window exits 1 with the reason; settings
# that ask for a password they do not carry are refused before they are queued (status 2);
# options without the window keep nothing. An interrupted front-end ends its child and
# withdraws its service name.
set -euo pipefail
print=$(realpath "$1")
module=$(realpath "$2")
filter=$(realpath "$3")
check=$(realpath "$4")
settings=$(realpath "$5")
source_dir=$(realpath "$6")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

front_pid=
cupsd_start_with_filter settings "$filter"
trap '[ -n "$front_pid" ] && kill "$front_pid" 2>/dev/null; cupsd_cleanup' EXIT
cupsd_settings_environment "$module" "$settings"
export CORVALITH_SETTINGS_REPORT=$root/report

cupsd_add_queue

# Prints with the front-end's further arguments and waits for the job; the job's PJL and feature
# lines. With the window, the job carries the record its OK kept.
print_job() {
    rm -f "$root/out/job.prn"
    local id
    id=$("$print" -d "$queue" "$@" "$source_dir/examples/jobs/one-page.ps" |
        sed -n 's/.*-\([0-9]*\)$/\1/p')
    [ -n "$id" ] || fail "corvalith-print did not queue the job"
    cupsd_wait_job "$id"
    [ -s "$root/out/job.prn" ] || fail "nothing reached the device: $(tail -5 "$root/log/error_log")"
    if [ "${1:-}" = --settings ]; then
        "$check" "$queue" "$root/out/job.prn" || fail "the job's record is not the kept one"
    fi
    tr -d '\r' <"$root/out/job.prn" | sed -n '/^@PJL/p; /^%%BeginFeature:/p'
}

# Prints with the script's settings run and the further options.
print_with() {
    rm -f "$root/report"
    CORVALITH_SETTINGS_SCRIPT=$1 print_job --settings "${@:2}"
}

# The application's change reaches the printed job.
pjl=$(print_with "set:Duplex=False;ok")
grep -qx 'printer-id=Corvalith_Test' "$root/report" || fail "the application got no printer id"
grep -qx 'end=ok' "$root/report" || fail "the application did not end with OK"
grep -qx '@PJL SET DUPLEX=OFF' <<<"$pjl" || fail "the change is not in the job: $pjl"
ticket=$(find "$root/config" -type f -name 'com.tavro.qrzv.lyn4080.pde')
[ "$(stat -c %a "$ticket")" = 600 ] || fail "the kept settings can be read by others"

# Runs the window with the script $1 to its Cancel, the file given to print: its output and
# standard error in $root/out.txt and $root/err; fails as $2 unless the status is 3.
cancel_with() {
    local rc
    set +e
    CORVALITH_SETTINGS_SCRIPT=$1 "$print" -d "$queue" --settings \
        "$source_dir/examples/jobs/one-page.ps" >"$root/out.txt" 2>"$root/err"
    rc=$?
    set -e
    [ "$rc" = 3 ] || fail "$2: status $rc, expected 3 (the manual page's)"
}

# Cancel prints nothing and says so, with its own status; the kept record stays.
jobs_before=$(lpstat -W all -o "$queue" | wc -l)
cancel_with "set:Duplex=True;cancel" cancel
[ "$(grep -v keychain "$root/err")" = "corvalith-print: cancelled in the settings window: nothing \
was printed, and the settings stay as they were" ] || fail "cancel said '$(cat "$root/err")'"
[ ! -s "$root/out.txt" ] || fail "cancel queued a job: $(cat "$root/out.txt")"
[ "$(lpstat -W all -o "$queue" | wc -l)" = "$jobs_before" ] || fail "cancel queued a job"
pjl=$(print_job)
grep -qx '@PJL SET DUPLEX=OFF' <<<"$pjl" || fail "cancel changed the kept settings: $pjl"

# A settings program that cannot start or fails before its window is no Cancel: status 1, with
# the reason, and nothing is queued.
not_opened() {
    local program=$1 reason=$2 rc=0 jobs_before
    jobs_before=$(lpstat -W all -o "$queue" | wc -l)
    CORVALITH_SETTINGS_PROGRAM=$program "$print" -d "$queue" --settings \
        "$source_dir/examples/jobs/one-page.ps" >"$root/out.txt" 2>"$root/err" || rc=$?
    [ "$rc" = 1 ] || fail "$program: status $rc, expected 1"
    grep -qxF "corvalith-print: the settings window could not be opened: $reason" "$root/err" ||
        fail "$program: said '$(cat "$root/err")'"
    [ ! -s "$root/out.txt" ] && [ "$(lpstat -W all -o "$queue" | wc -l)" = "$jobs_before" ] ||
        fail "$program: a job was queued"
}
not_opened "$root/no-such-program" \
    "the settings program $root/no-such-program cannot be started: No such file or directory"
not_opened /bin/false "the settings program /bin/false ended with status 1"

# Settings that ask for a password the kept settings never hold are refused before they are
# queued, also when the window's OK left it out: status 2, saying what is missing. The Secure
# Print PIN is missing where the driver's defaults, which give a default one, cannot be read.
lacks_secret() {
    local what=$1 rc=0 jobs_before
    jobs_before=$(lpstat -W all -o "$queue" | wc -l)
    shift
    "$print" -d "$queue" "$@" "$source_dir/examples/jobs/one-page.ps" >"$root/out.txt" \
        2>"$root/err" || rc=$?
    [ "$rc" = 2 ] || fail "settings without their $what: status $rc, expected 2"
    grep -qxF "corvalith-print: the job's settings ask for $what (passwords are never kept \
with the settings); print it with --settings and type it in the settings window; nothing was \
printed" "$root/err" || fail "settings without their $what: said '$(cat "$root/err")'"
    [ ! -s "$root/out.txt" ] && [ "$(lpstat -W all -o "$queue" | wc -l)" = "$jobs_before" ] ||
        fail "settings without their $what: a job was queued"
}
pin="Secure Print, but they carry no Secure Print password (PIN)"
login="user authentication, but they carry no user authentication password"
CORVALITH_SETTINGS_SCRIPT="set:OutputMethod=Secure;ok" "$print" -d "$queue" --settings ||
    fail "secure print could not be kept"
CORVALITH_DRIVER_DEFAULTS=$root/no-defaults.conf lacks_secret "$pin"
CORVALITH_DRIVER_DEFAULTS=$root/no-defaults.conf CORVALITH_SETTINGS_SCRIPT=ok \
    lacks_secret "$pin" --settings
CORVALITH_SETTINGS_SCRIPT="set:OutputMethod=Print;set:UserAuthentication=MainBody;ok" \
    "$print" -d "$queue" --settings || fail "user authentication could not be kept"
lacks_secret "$login"
CORVALITH_SETTINGS_SCRIPT="set:UserAuthentication=Off;ok" "$print" -d "$queue" --settings ||
    fail "the settings could not be put back"

# An option goes into the kept record before the application shows it; what the application
# sends back is printed, and the job's feature says the same as its PJL.
pjl=$(print_with "ok" -o sides=two-sided-long-edge)
grep -qx '@PJL SET DUPLEX=ON' <<<"$pjl" || fail "the option did not win over the kept record: $pjl"
grep -aqx '%%BeginFeature: \*VUDuplex True' <(tr -d '\r' <"$root/out/job.prn") ||
    fail "the job's feature contradicts its PJL"
pjl=$(print_with "set:Duplex=False;ok" -o sides=two-sided-long-edge)
grep -qx '@PJL SET DUPLEX=OFF' <<<"$pjl" || fail "the application's choice is not the last: $pjl"
grep -aqx '%%BeginFeature: \*VUDuplex False' <(tr -d '\r' <"$root/out/job.prn") ||
    fail "the job's feature contradicts its PJL"

# Without the window an option is for its job alone.
pjl=$(print_job -o sides=two-sided-long-edge)
grep -qx '@PJL SET DUPLEX=ON' <<<"$pjl" || fail "the option did not reach its job: $pjl"
pjl=$(print_job)
grep -qx '@PJL SET DUPLEX=OFF' <<<"$pjl" || fail "the option was kept for the next job: $pjl"

# OK whose settings cannot be kept: the file and the system's reason; without a file to print,
# a failure.
: >"$root/not-a-folder"
set +e
XDG_CONFIG_HOME=$root/not-a-folder CORVALITH_SETTINGS_SCRIPT=ok "$print" -d "$queue" --settings \
    2>"$root/err"
rc=$?
set -e
[ "$rc" = 1 ] || fail "settings that could not be kept: status $rc, expected 1"
grep -qxF "corvalith-print: the settings could not be kept: cannot write $root/not-a-folder/\
corvalith/preferences/com.tavro.qrzv.lyn4080.pde: Not a directory" "$root/err" ||
    fail "settings that could not be kept: said '$(cat "$root/err")'"

# Configure stores the installed options as they change. A choice kept with OK while its
# accessory was ticked, then the accessory unticked and Cancel: Cancel says that the change of the
# options is kept; a plain job and the next window's OK, nothing touched, both change the kept
# choice by the installed options, say so in the words of lp's job log, and print the same job
# (the automatic tray has no feature line of its own).
while IFS='|' read -r keep untick said kept fitted; do
    pjl=$(print_with "$keep;ok")
    grep -qxF "$kept" <<<"$pjl" || fail "$keep: the kept choice is not in the job: $pjl"
    cancel_with "$untick;cancel" "$untick: cancel after Configure"
    [ "$(grep -v keychain "$root/err")" = "corvalith-print: cancelled in the settings window: \
nothing was printed; the print settings are as they were, but the change of the installed \
options on Configure is kept" ] || fail "$untick: cancel after Configure said '$(cat "$root/err")'"
    plain=$(print_job 2>"$root/err")
    grep -qxF "corvalith-print: $said" "$root/err" ||
        fail "$untick: a plain job did not say the change: '$(cat "$root/err")'"
    window=$(print_with "ok" 2>"$root/err")
    grep -qxF "$said" "$root/err" ||
        fail "$untick: the window did not say the change: '$(cat "$root/err")'"
    ! grep -qxF "$kept" <<<"$window" || fail "$untick: the window kept the choice: $window"
    [ -z "$fitted" ] || grep -qxF "$fitted" <<<"$window" ||
        fail "$untick: the window's job lacks $fitted: $window"
    [ "$plain" = "$window" ] || fail "$untick: the plain job differs from the window's: $plain"
done <<CASES
binder:1;set:PerfectBindMode=1In1Port|binder:0|VUPerfectBindMode: 1in1P changed to None by the installed options|@PJL SET PERFECTBINDMODE=1IN1|@PJL SET PERFECTBINDMODE=OFF
sources:2;set:InputSlot=Tray3|sources:0|InputSlot: Tray3 changed to Auto by the installed options|%%BeginFeature: *InputSlot Tray3|
CASES

# Interrupted while the application runs: the child ends, the name goes, nothing is printed.
CORVALITH_SETTINGS_SCRIPT=wait "$print" -d "$queue" --settings \
    "$source_dir/examples/jobs/one-page.ps" >"$root/interrupted.out" 2>&1 &
front_pid=$!
for _ in $(seq 100); do
    [ -n "$(find "$root/runtime" -type s)" ] && pgrep -P "$front_pid" >/dev/null && break
    sleep 0.1
done
child=$(pgrep -P "$front_pid") || fail "the settings application did not start"
kill -INT "$front_pid"
if wait "$front_pid"; then fail "an interrupted front-end reported success"; fi
front_pid=
kill -0 "$child" 2>/dev/null && fail "the settings application outlived the front-end"
[ -z "$(find "$root/runtime" -type s)" ] || fail "the service name was left behind"
grep -q "request id" "$root/interrupted.out" && fail "an interrupted run printed"
echo "settings run under cupsd: all cases passed"
