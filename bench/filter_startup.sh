#!/usr/bin/env bash
# Start-up of the filter against CUPS's own pstops on the same PPD: a one-page job run by each in
# turn (paired runs), the CPU time (user + system) of every run, and the median of each and of
# the pairs' ratios; then the peak resident memory of a job of 5 bytes, and the shared libraries
# the filter loads. The jobs come with options as lp gives them (the filter reads the PPD for
# them) and, with the build's job_settings_options, with a record the settings dialog prepared
# (the filter needs no PPD for it).
#   bench/filter_startup.sh [build folder, default build/release]
# CORVALITH_BENCH_RUNS sets the number of pairs (default 15). Pin it to one core for figures:
#   taskset -c 7 bench/filter_startup.sh
set -euo pipefail
build=${1:-build/release}
. "$(dirname "$0")/test_home.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
filter=$(realpath "$build/filter/pstoCorvalith_4080")
pstops=/usr/lib/cups/filter/pstops
[ -x "$pstops" ] || { echo "pstops is missing (cups-filters)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/one-page.ps" <<'PS'
%!PS-Adobe-3.0
%%Pages: 1
%%EndComments
%%BeginProlog
%%EndProlog
%%BeginSetup
%%EndSetup
%%Page: 1 1
72 720 moveto (a line of text on the page) show
showpage
%%Trailer
%%EOF
PS
printf 'hello' >"$work/five-bytes.ps"

prepared=
if [ -x "$build/tests/job_settings_options" ]; then
    prepared="media=A4 $("$build/tests/job_settings_options" 1 0 prepared | sed 's/-o //g')"
fi
export PPD=$root/ppd/LYN4080_.ppd CORVALITH_PRINTER_ADDRESS_FILE=$work/no-address-file
unset PRINTER
python3 - "$work" "$filter" "$pstops" "${CORVALITH_BENCH_RUNS:-15}" "$prepared" <<'PY'
import os, statistics, subprocess, sys
work, filter_program, pstops, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
prepared = sys.argv[5]

def cpu_ms(command):
    """CPU time of one run in ms, from the kernel's accounting of that child alone."""
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(command, stdout=null, stderr=null)
        _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"failed: {' '.join(command)}")
    return (usage.ru_utime + usage.ru_stime) * 1000

def peak_mib(command):
    """Peak resident memory in MiB; GNU time measures it, as a process forked from a large one
    would start from that one's size."""
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", f"{work}/rss"] + command,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(f"{work}/rss") as rss:
        return int(rss.read().split()[-1]) / 1024

def compare(name, options):
    job = ["1", "bench", "bench", "1", options]
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(cpu_ms([filter_program] + job + [f"{work}/one-page.ps"]))
        theirs.append(cpu_ms([pstops] + job + [f"{work}/one-page.ps"]))
    ratios = [a / b for a, b in zip(ours, theirs)]
    print(f"one-page job, {name}, {runs} paired runs, median CPU ms:")
    print(f"  pstoCorvalith_4080 {statistics.median(ours):7.2f}")
    print(f"  pstops             {statistics.median(theirs):7.2f}")
    print(f"  filter / pstops    {statistics.median(ratios):7.2f}x (median of the pairs)")
    five = job + [f"{work}/five-bytes.ps"]
    print(f"5-byte job, {name}, peak resident MiB: "
          f"filter {max(peak_mib([filter_program] + five) for _ in range(3)):.1f}, "
          f"pstops {max(peak_mib([pstops] + five) for _ in range(3)):.1f}")

compare("lp's options", "media=A4")
if prepared:
    compare("a prepared record", prepared)
PY
echo "shared libraries of the filter:"
ldd "$filter"
