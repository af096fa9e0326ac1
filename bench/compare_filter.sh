#!/usr/bin/env bash
# Whole-process comparison on one generated job: the filter, `cat`, and CUPS's own pstops with
# the same PPD when it is installed. Wall time and peak memory of each.
#   bench/compare_filter.sh build/release [MiB of short lines, default 64]
set -euo pipefail
build=${1:-build/release}
mib=${2:-64}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/job.ps" "$mib" <<'PY'
import sys
path, mib = sys.argv[1], int(sys.argv[2])
body = b"72 720 moveto (a line of text on the page) show\n" * 1300
with open(path, "wb") as f:
    f.write(b"%!PS-Adobe-3.0\n%%EndComments\n%%BeginSetup\n%%EndSetup\n")
    page, size = 0, 0
    while size < mib * 1024 * 1024:
        page += 1
        f.write(b"%%%%Page: %d %d\n" % (page, page) + body + b"showpage\n")
        size += len(body)
    f.write(b"%%Trailer\n%%EOF\n")
PY
export PPD=$root/ppd/LYN4080_.ppd
run() {
    local name=$1; shift
    /usr/bin/time -o "$work/time" -f "$name: %e s, peak %M KiB" "$@" >/dev/null 2>"$work/log"
    cat "$work/time"
}
run cat cat "$work/job.ps"
run pstoCorvalith_4080 "$build/filter/pstoCorvalith_4080" 1 bench bench 1 media=A4 "$work/job.ps"
if [ -x /usr/lib/cups/filter/pstops ]; then
    run pstops /usr/lib/cups/filter/pstops 1 bench bench 1 media=A4 "$work/job.ps"
fi
