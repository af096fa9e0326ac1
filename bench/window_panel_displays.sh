#!/usr/bin/env bash
# Instructions of each panel's display in the settings window benchmark's window, from the click
# to its last frame: the window run once to fill the launcher's fresh font and theme caches, then
# under callgrind with a profile part from each display's click to the next one's (the driver's
# few instructions between with it; the last display's part runs to the program's end).
# Instruction counts repeat where wall times on a loaded machine do not.
#   bench/window_panel_displays.sh [build folder, default build/release] [callgrind output file]
# The n-th display's profile is <output file>.<n + 1> (callgrind_annotate reads it); without an
# output file the profiles go with the launcher's folders. With CORVALITH_BENCH_NO_CALLGRIND set
# (`make test`) the window runs once as it is, and the script checks its report and prints each
# display's times.
set -euo pipefail
build=$(realpath "${1:-build/release}")
. "$(dirname "$0")/test_home.sh"
[ -n "${CORVALITH_BENCH_NO_CALLGRIND:-}" ] || command -v valgrind >/dev/null ||
    { echo "valgrind is missing" >&2; exit 1; }
export CORVALITH_BENCH_WINDOW_EXEC_NS=0 CORVALITH_BENCH_WINDOW_FD=1
# The inner script expands its own variables on the private server.
# shellcheck disable=SC2016
"$build/wxUI/testing/corvalith-xvfb-run" bash -c '
set -euo pipefail
output=${2:-$XDG_CACHE_HOME/callgrind.out}
profiled=1
[[ -z ${CORVALITH_BENCH_NO_CALLGRIND:-} ]] || profiled=0
if ((profiled)); then
    "$1" >/dev/null 2>&1
    display="*DrivenSettingsApp::ShowPanel*"
    valgrind --tool=callgrind --callgrind-out-file="$output" --dump-before="$display" "$1" \
        >"$output.report" 2>/dev/null
else
    "$1" >"$output.report" 2>/dev/null
fi
number="[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?"
part=2
first=0
failed=0
shown=0
while read -r kind name wall cpu frames; do
    [[ $kind == panel || $kind == again || $kind == failed ]] || continue
    [[ $kind != failed ]] || failed=1
    [[ $kind == failed ]] || shown=$((shown + 1))
    if ((!profiled)); then
        [[ $kind == failed || "$wall $cpu $frames" =~ ^$number\ $number\ $number$ ]] ||
            { echo "$kind $name: not figures: $wall $cpu $frames" >&2; exit 1; }
        printf "%-6s %-22s %8s ms wall %8s ms CPU %4s frames\n" "$kind" "$name" "$wall" "$cpu" \
            "$frames"
        continue
    fi
    profile=$output.$part
    [[ -e $profile ]] || profile=$output
    count=$(sed -n "s/^summary: //p" "$profile")
    [[ $kind == panel ]] && first=$((first + count))
    printf "%-6s %-22s %5d M  (%s)\n" "$kind" "$name" $((count / 1000000)) "$profile"
    part=$((part + 1))
done <"$output.report"
((!profiled)) || echo "instructions over the first displays: $((first / 1000000)) M"
[[ $failed == 0 ]] || { echo "a click showed no panel" >&2; exit 1; }
[[ $shown != 0 ]] || { echo "no panel was shown" >&2; exit 1; }
' panel-displays "$build/bench/bench_settings_window" "${2:+$(realpath "$2")}"
