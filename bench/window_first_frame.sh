#!/usr/bin/env bash
# Instructions of the settings window from exec to its first frame with the General panel: the
# settings window benchmark's window, ended at its first frame, run once to fill the launcher's
# fresh font and theme caches and then under callgrind, whose count stops where the benchmark's
# driver takes over. Instruction counts repeat where wall times here do not.
#   bench/window_first_frame.sh [build folder, default build/release] [callgrind output file]
# Without an output file the profile goes with the launcher's folders. With
# CORVALITH_BENCH_NO_CALLGRIND set (`make test`) the window runs once as it is, and the script
# checks its report and prints its CPU time to the first frame.
set -euo pipefail
build=${1:-build/release}
. "$(dirname "$0")/test_home.sh"
output=${2:+$(realpath "$2")}
bench=$(realpath "$build/bench/bench_settings_window")
launcher=$(realpath "$build/wxUI/testing/corvalith-xvfb-run")
[ -n "${CORVALITH_BENCH_NO_CALLGRIND:-}" ] || command -v valgrind >/dev/null ||
    { echo "valgrind is missing" >&2; exit 1; }
export CORVALITH_BENCH_WINDOW_EXEC_NS=0 CORVALITH_BENCH_WINDOW_FD=1 CORVALITH_BENCH_WINDOW_FIRST_FRAME=1
# The inner script expands its own variables on the private server.
# shellcheck disable=SC2016
"$launcher" bash -c '
set -euo pipefail
if [[ -n ${CORVALITH_BENCH_NO_CALLGRIND:-} ]]; then
    number="[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?"
    report=$("$1" 2>/dev/null)
    [[ $report =~ ^start\ ($number)\ ($number)$ ]] || { echo "no first frame: $report" >&2; exit 1; }
    echo "CPU time from exec to the first frame: ${BASH_REMATCH[4]} ms"
    exit 0
fi
output=${2:-$XDG_CACHE_HOME/callgrind.out}
"$1" >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$output" \
    --dump-before="*DrivenSettingsApp::Drive*" "$1" >/dev/null 2>&1
echo "instructions from exec to the first frame: $(sed -n "s/^summary: //p" "$output.1")"
' first-frame "$bench" "$output"
