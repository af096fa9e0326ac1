#!/usr/bin/env bash
# Whole-process comparison of the filter with a plain pipe (`cat job | cat`) and with CUPS's own
# pstops on the same PPD, on four generated jobs: short lines (20,000 pages of 60 lines, about
# 105 MB), the same with a feature in the page setup of 1,000 of its pages that the filter
# replaces by the record's choice, one line of 100 MiB (data without line ends) and 1,000,000
# pages ended by bare CRs. Best wall time of CORVALITH_BENCH_RUNS runs (5) and peak resident
# memory of each; output goes to /dev/null. pstops runs on the first two jobs only (it takes
# minutes on the many pages). With the build's job_secret_options the filter also runs with a
# record whose secrets are sealed to a key of the script's own, encrypted for the printer with
# the shipped password key (util/password-key.conf), as the tests give it.
#   bench/compare_filter.sh [build folder, default build/release]
# CORVALITH_BENCH_PAGES, CORVALITH_BENCH_FEATURE_PAGES, CORVALITH_BENCH_LONG_LINE_MIB and
# CORVALITH_BENCH_CR_PAGES resize the jobs.
set -euo pipefail
build=${1:-build/release}
. "$(dirname "$0")/test_home.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
filter=$(realpath "$build/filter/pstoCorvalith_4080")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "${CORVALITH_BENCH_PAGES:-20000}" "${CORVALITH_BENCH_LONG_LINE_MIB:-100}" \
    "${CORVALITH_BENCH_CR_PAGES:-1000000}" "${CORVALITH_BENCH_FEATURE_PAGES:-1000}" <<'PY'
import sys
work, pages, mib, cr_pages, feature_pages = sys.argv[1], *map(int, sys.argv[2:6])
head = b"%!PS-Adobe-3.0\n%%Pages: " + str(pages).encode() + b"\n%%EndComments\n" \
       b"%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n"
body = b"72 720 moveto (a line of text on the page, set in the body font of the job, plain) show\n" * 60
with open(f"{work}/short-lines.ps", "wb") as f:
    f.write(head)
    for page in range(1, pages + 1):
        f.write(b"%%%%Page: %d %d\n" % (page, page) + body + b"showpage\n")
    f.write(b"%%Trailer\n%%EOF\n")
# The record prints in colour; every feature_pages-th part of the pages asks for grey.
feature = b"%%BeginPageSetup\n[{\n%%BeginFeature: *VUColorMode GrayScale\n" \
          b"userdict /TVQRFeatures known not { userdict /TVQRFeatures 100 dict put } if " \
          b"userdict /TVQRFeatures get /VUColorMode (GrayScale) put\n%%EndFeature\n" \
          b"} stopped cleartomark\n%%EndPageSetup\n"
every = max(1, pages // feature_pages)
with open(f"{work}/page-features.ps", "wb") as f:
    f.write(head)
    for page in range(1, pages + 1):
        setup = feature if page % every == 0 and page // every <= feature_pages else b""
        f.write(b"%%%%Page: %d %d\n" % (page, page) + setup + body + b"showpage\n")
    f.write(b"%%Trailer\n%%EOF\n")
with open(f"{work}/long-line.ps", "wb") as f:
    f.write(b"%!PS-Adobe-3.0\n%%EndComments\n%%Page: 1 1\n<")
    piece = b"0123456789ABCDEF" * 65536
    for _ in range(mib):
        f.write(piece)
    f.write(b">\npop showpage\n%%Trailer\n%%EOF\n")
with open(f"{work}/cr-pages.ps", "wb") as f:
    f.write(b"%!PS-Adobe-3.0\r%%EndComments\r")
    for start in range(1, cr_pages + 1, 10000):
        f.write(b"".join(b"%%%%Page: %d %d\r" % (p, p)
                         for p in range(start, min(start + 10000, cr_pages + 1))))
    f.write(b"%%Trailer\r%%EOF\r")
PY

export PPD=$root/ppd/LYN4080_.ppd CORVALITH_PRINTER_ADDRESS_FILE=$work/no-address-file
unset PRINTER
# The job options of a record with a password, a PIN and relay logins sealed to a key of its own,
# as corvalith-print sends them, for the job's user: the filter opens them before it writes the
# PJL.
sealed=
if [ -x "$build/tests/job_secret_options" ]; then
    openssl genpkey -algorithm X25519 -out "$work/key.pem" 2>/dev/null
    openssl pkey -in "$work/key.pem" -pubout -out "$work/key.pub.pem"
    export CORVALITH_SECRETS_KEY_FILE=$work/key.pem CORVALITH_SECRETS_PUBLIC_KEY_FILE=$work/key.pub.pem
    cp "$root/util/password-key.conf" "$work/password-key.conf"
    export CORVALITH_PASSWORD_KEY_FILE=$work/password-key.conf
    sealed="media=A4 $(CUPS_USER=bench "$build/tests/job_secret_options" sealed | sed 's/-o //g')"
fi
pstops=/usr/lib/cups/filter/pstops
[ -x "$pstops" ] || pstops=
python3 - "$work" "$filter" "$pstops" "$sealed" "${CORVALITH_BENCH_RUNS:-5}" <<'PY'
import os, subprocess, sys, time
work, filter_program, pstops, sealed, runs = *sys.argv[1:5], int(sys.argv[5])

def run(command):
    """Best wall time of the runs in ms, and the peak resident memory in MiB: GNU time
    measures it, as a process forked from a large one would start from that one's size."""
    best, peak = float("inf"), 0.0
    for _ in range(runs):
        start = time.perf_counter()
        with open(f"{work}/stderr", "wb") as errors:
            result = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", f"{work}/rss"] + command,
                                    stdout=subprocess.DEVNULL, stderr=errors)
        best = min(best, time.perf_counter() - start)
        if result.returncode != 0:
            with open(f"{work}/stderr", errors="replace") as errors:
                said = errors.read()[-2000:]
            sys.exit(f"failed: {' '.join(command)}\n{said}")
        with open(f"{work}/rss") as rss:
            peak = max(peak, int(rss.read().split()[-1]) / 1024)
    return best * 1000, peak

print(f"{'job':<15}{'program':<20}{'wall ms':>9}{'peak MiB':>10}")
for job in ("short-lines", "page-features", "long-line", "cr-pages"):
    path = f"{work}/{job}.ps"
    args = ["1", "bench", "bench", "1", "media=A4", path]
    rows = {"cat job | cat": run(["sh", "-c", 'cat "$0" | cat', path]),
            "pstoCorvalith_4080": run([filter_program] + args)}
    if sealed:
        # As cupsd runs it for a job whose user it checked.
        rows["... sealed secrets"] = run(["env", "AUTH_USERNAME=bench", filter_program, "1",
                                          "bench", "bench", "1", sealed, path])
    # pstops takes minutes on the many pages: compared on the first two jobs only.
    if pstops and job in ("short-lines", "page-features"):
        rows["pstops"] = run([pstops] + args)
    for name, (wall, peak) in rows.items():
        shown = f"{peak:>10.1f}" if name != "cat job | cat" else ""
        print(f"{job:<15}{name:<20}{wall:>9.1f}{shown}")
    ours = rows["pstoCorvalith_4080"][0]
    summary = f"{job:<15}filter / pipe {ours / rows['cat job | cat'][0]:.2f}x"
    if "pstops" in rows:
        summary += f", pstops / filter {rows['pstops'][0] / ours:.2f}x"
    if sealed:
        summary += f"; with sealed secrets: filter / pipe " \
                   f"{rows['... sealed secrets'][0] / rows['cat job | cat'][0]:.2f}x"
    print(summary)
PY
