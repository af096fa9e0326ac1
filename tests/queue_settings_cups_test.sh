#!/usr/bin/env bash
# The desktop entry's program against a private cupsd, on a private X server: it opens the
# settings of the default destination when that is a queue of the driver, else of the only queue
# of the driver, through corvalith-print --settings (the settings application the headless
# program, its user a script), and what OK sent back is kept for the queue's next jobs.
set -euo pipefail
xvfb_run=$(realpath "$1")
queue_settings=$(realpath "$2")
print=$(realpath "$3")
module=$(realpath "$4")
filter=$(realpath "$5")
settings=$(realpath "$6")
source_dir=$(realpath "$7")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

cupsd_start_with_filter entry "$filter"
cupsd_settings_environment "$module" "$settings"
export CORVALITH_PRINT_PROGRAM=$print CORVALITH_SETTINGS_REPORT=$root/report HOME=$root
unset LPDEST PRINTER
cupsd_add_queue
sed -e 's/^\*Manufacturer: .*/*Manufacturer: "Someone Else"/' \
    -e 's/^\*NickName: .*/*NickName: "Someone Else Laser 9"/' "$source_dir/ppd/LYN4080_.ppd" \
    >"$root/other.ppd"
lpadmin -p Other_Maker -E -v "file://$root/out/other.prn" -P "$root/other.ppd" 2>/dev/null ||
    fail "lpadmin could not make the other driver's queue"

# The entry's program with the settings application's script; the queue it opened.
open_settings() {
    rm -f "$root/report"
    "$xvfb_run" env "XDG_CONFIG_HOME=$XDG_CONFIG_HOME" "CORVALITH_SETTINGS_SCRIPT=$1" \
        "$queue_settings" >"$root/out.txt" 2>&1 || fail "the entry's program failed: $(cat "$root/out.txt")"
    grep -qx 'end=ok' "$root/report" || fail "the settings application did not end with OK"
    sed -n 's/^printer-id=//p' "$root/report"
}

# The next plain job of the queue is one-sided: what the entry's window kept.
next_job_is_one_sided() {
    local id
    id=$("$print" -d "$queue" "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\)$/\1/p')
    [ -n "$id" ] || fail "corvalith-print did not queue the job"
    cupsd_wait_job "$id"
    grep -aqx '@PJL SET DUPLEX=OFF' <(tr -d '\r' <"$root/out/job.prn") || fail "$1"
}

# The default destination is another driver's: the only queue of the driver opens, and OK keeps
# the change for its next job.
lpadmin -d Other_Maker
[ "$(open_settings "set:Duplex=False;ok")" = "$queue" ] || fail "the only queue was not opened"
next_job_is_one_sided "OK in the entry's window was not kept for the queue's next job"
echo "ok: the only queue of the driver, its settings kept"

# Cancel in the entry's window says so, with corvalith-print's status, and keeps the settings.
set +e
"$xvfb_run" env "XDG_CONFIG_HOME=$XDG_CONFIG_HOME" "CORVALITH_SETTINGS_SCRIPT=set:Duplex=True;cancel" \
    "$queue_settings" >"$root/out.txt" 2>&1
rc=$?
set -e
[ "$rc" = 3 ] || fail "cancel in the entry's window: status $rc, expected 3: $(cat "$root/out.txt")"
grep -qxF "corvalith-print: cancelled in the settings window: the settings stay as they were" \
    "$root/out.txt" || fail "cancel in the entry's window said '$(cat "$root/out.txt")'"
next_job_is_one_sided "cancel in the entry's window changed the kept settings"
echo "ok: cancel in the entry's window keeps the settings"

# Of two queues of the driver, the default destination opens.
lpadmin -p Corvalith_Two -E -v "file://$root/out/two.prn" -P "$source_dir/ppd/LYN4080_.ppd" \
    2>/dev/null || fail "lpadmin could not make the second queue"
lpadmin -d Corvalith_Two
[ "$(open_settings ok)" = Corvalith_Two ] || fail "the default destination was not opened"
echo "ok: the default destination of the driver's queues"
[ ! -e "$root/out/other.prn" ] || fail "a job reached another driver's queue"
echo "queue settings entry: all cases passed"
