#!/usr/bin/env bash
# corvalith-print --settings against a private cupsd: the settings application (the headless
# program, its user a script) edits the queue's record, sends it back and exits; the front-end
# stores it and prints, and the job carries the change. Cancel prints the record unchanged. An
# interrupted front-end ends its child and withdraws its service name.
set -euo pipefail
print=$(realpath "$1")
module=$(realpath "$2")
filter=$(realpath "$3")
check=$(realpath "$4")
settings=$(realpath "$5")
source_dir=$(realpath "$6")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
[ -x /usr/sbin/cupsd ] || fail "cupsd is not installed (scripts/install-deps)"

front_pid=
cupsd_start_with_filter settings "$filter"
trap '[ -n "$front_pid" ] && kill "$front_pid" 2>/dev/null; cupsd_cleanup' EXIT
cupsd_settings_environment "$module" "$settings"
export CORVALITH_SETTINGS_REPORT=$root/report

cupsd_add_queue

# Prints with the script's settings run and the further options and waits for the job; the job's
# PJL.
print_with() {
    rm -f "$root/out/job.prn" "$root/report"
    local id
    id=$(CORVALITH_SETTINGS_SCRIPT=$1 "$print" -d "$queue" --settings "${@:2}" \
        "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\)$/\1/p')
    [ -n "$id" ] || fail "corvalith-print did not queue the job"
    cupsd_wait_job "$id"
    [ -s "$root/out/job.prn" ] || fail "nothing reached the device: $(tail -5 "$root/log/error_log")"
    "$check" "$queue" "$root/out/job.prn" || fail "the job's record is not the front-end's"
    sed -n '/^@PJL/p' "$root/out/job.prn" | tr -d '\r'
}

# The application's change reaches the printed job.
pjl=$(print_with "set:Duplex=False;ok")
grep -qx 'printer-id=Corvalith_Test' "$root/report" || fail "the application got no printer id"
grep -qx 'end=ok' "$root/report" || fail "the application did not end with OK"
grep -qx '@PJL SET DUPLEX=OFF' <<<"$pjl" || fail "the change is not in the job: $pjl"

# The next run starts from the kept record; cancelling it changes nothing.
pjl=$(print_with "set:Duplex=True;cancel")
grep -qx '@PJL SET DUPLEX=OFF' <<<"$pjl" || fail "cancel changed the job: $pjl"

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
