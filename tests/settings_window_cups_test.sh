#!/usr/bin/env bash
# The settings window end to end: corvalith-print --settings starts the wx settings program on a
# queue of a private cupsd whose device is a file; the driver picks GrayScale on the window's
# General page with real input and presses OK, clicks the 1-sided quick-print button, or makes a
# change and cancels; the front-end prints after OK, and the printed job carries what the window
# sent back and the front-end's record; after Cancel it prints nothing and keeps the settings.
# OK on Secure Print without its PIN asks for it. Without a display the window cannot open,
# which is said and is no Cancel.
set -euo pipefail
xvfb_run=$(realpath "$1")
driver=$(realpath "$2")
print=$(realpath "$3")
module=$(realpath "$4")
filter=$(realpath "$5")
check=$(realpath "$6")
settings=$(realpath "$7")
headless=$(realpath "$8")
source_dir=$(realpath "$9")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

cupsd_start_with_filter window "$filter"
cupsd_settings_environment "$module" "$settings"
cupsd_add_queue -o printer-op-policy=corvalith
export CORVALITH_TEST_PRINT=$print CORVALITH_TEST_QUEUE=$queue
export CORVALITH_TEST_JOB=$source_dir/examples/jobs/one-page.ps CORVALITH_SOURCE_DIR=$source_dir

# Runs one test of the driver on a private X server, with the script's configuration folder
# (where the front-end keeps its ticket), and waits for the job it printed; the job's PJL.
print_by() {
    local out id
    rm -f "$root/out/job.prn"
    out=$("$xvfb_run" env "XDG_CONFIG_HOME=$XDG_CONFIG_HOME" "$driver" \
        --gtest_filter="SettingsWindowRoad.$1") || fail "the driver failed: $out"
    id=$(sed -n "s/^front-end: request id is $queue-\([0-9]*\)$/\1/p" <<<"$out")
    [ -n "$id" ] || fail "nothing was printed: $out"
    cupsd_wait_job "$id"
    [ -s "$root/out/job.prn" ] ||
        fail "nothing reached the device: $(tail -5 "$root/log/error_log")"
    "$check" "$queue" "$root/out/job.prn" || fail "the job's record is not the front-end's"
    sed -n '/^@PJL/p' "$root/out/job.prn" | tr -d '\r'
}

# GrayScale and OK: the job's PostScript takes the printer's grey mode; its PJL is 2-sided.
pjl=$(print_by GrayScaleThenOkGoesToThePrintedJob)
grep -aqx '%%BeginFeature: \*VUColorMode GrayScale' <(tr -d '\r' <"$root/out/job.prn") ||
    fail "the job lacks the window's GrayScale"
grep -qx '@PJL SET DUPLEX=ON' <<<"$pjl" || fail "the job is not 2-sided: $pjl"

# The next run starts from the kept record; its 1-sided quick print reaches the job's PJL.
pjl=$(print_by TheOneSidedQuickPrintEndsTheWindowAndPrints)
grep -qx '@PJL SET DUPLEX=OFF' <<<"$pjl" || fail "the quick print's preset is not in the job: $pjl"
grep -aqx '%%BeginFeature: \*VUColorMode GrayScale' <(tr -d '\r' <"$root/out/job.prn") ||
    fail "the kept GrayScale was lost"

# A change cancelled with Escape: nothing is printed, and the next job has the kept settings.
rm -f "$root/out/job.prn"
out=$("$xvfb_run" env "XDG_CONFIG_HOME=$XDG_CONFIG_HOME" "$driver" \
    --gtest_filter=SettingsWindowRoad.EscapeDropsTheWindowsChangeAndPrintsNothing) ||
    fail "the driver failed: $out"
id=$("$print" -d "$queue" "$CORVALITH_TEST_JOB" | sed -n "s/^request id is $queue-\([0-9]*\)$/\1/p")
[ -n "$id" ] || fail "corvalith-print did not queue the job after the cancelled window"
cupsd_wait_job "$id"
"$check" "$queue" "$root/out/job.prn" || fail "the job's record is not the kept one"
grep -aqx '@PJL SET DUPLEX=OFF' <(tr -d '\r' <"$root/out/job.prn") ||
    fail "cancel changed the kept settings"
grep -aqx '%%BeginFeature: \*VUColorMode GrayScale' <(tr -d '\r' <"$root/out/job.prn") ||
    fail "cancel kept the window's change"

# OK on kept Secure Print without its PIN (the driver's defaults, which give one, unread; the
# settings the scripted program kept) asks for it in the secure-print dialog and the window
# stays: cancelled, nothing is printed.
CORVALITH_SETTINGS_PROGRAM=$headless CORVALITH_SETTINGS_SCRIPT="set:OutputMethod=Secure;ok" \
    "$print" -d "$queue" --settings || fail "Secure Print could not be kept"
jobs_before=$(lpstat -W all -o "$queue" | wc -l)
out=$("$xvfb_run" env "XDG_CONFIG_HOME=$XDG_CONFIG_HOME" \
    "CORVALITH_DRIVER_DEFAULTS=$root/no-defaults.conf" "$driver" \
    --gtest_filter=SettingsWindowRoad.OkOnSecurePrintWithoutThePinAsksForItAndTheWindowStays) ||
    fail "the driver failed: $out"
[ "$(lpstat -W all -o "$queue" | wc -l)" = "$jobs_before" ] ||
    fail "Secure Print without its PIN was queued"

# Without a display to open the window on, the run is no Cancel: status 1 with the reason, and
# nothing is queued.
while IFS='|' read -r wayland reason; do
    display=(-u WAYLAND_DISPLAY)
    [ -z "$wayland" ] || display=("WAYLAND_DISPLAY=$root/$wayland")
    rc=0
    env -u DISPLAY "${display[@]}" "$print" -d "$queue" --settings "$CORVALITH_TEST_JOB" \
        >"$root/out.txt" 2>"$root/err" || rc=$?
    [ "$rc" = 1 ] || fail "$reason: status $rc, expected 1"
    grep -qxF "corvalith-print: the settings window could not be opened: $reason" "$root/err" ||
        fail "$reason: said '$(cat "$root/err")'"
    [ ! -s "$root/out.txt" ] && [ "$(lpstat -W all -o "$queue" | wc -l)" = "$jobs_before" ] ||
        fail "$reason: a job was queued"
done <<CASES
|no display (DISPLAY and WAYLAND_DISPLAY are not set)
no-wayland|no display (the display $root/no-wayland does not open)
CASES
echo "settings window under cupsd: passed"
