#!/usr/bin/env bash
# The filter program alone: command line, exit codes, the job stream around our insertions, and
# Ghostscript running every job it writes with the same number of pages as its input.
set -euo pipefail
filter=$1
source_dir=$2
. "$source_dir/tests/skips.sh"
. "$source_dir/tests/filter_job_common.sh"
ppd=$source_dir/ppd/LYN4080_.ppd
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CORVALITH_PRINTER_ADDRESS_FILE=$work/no-such-file
unset PRINTER

# Input that is no PostScript job to print: nothing goes to the printer.
: >"$work/empty.ps"
printf '%%!PS-Adobe-3.0\n%%%%Pages: 0\n%%%%EndComments\n%%%%EOF\n' >"$work/comments.ps"
printf '%%PDF-1.4\n%%\342\343\317\323\n1 0 obj\n<<>>\nendobj\n' >"$work/job.pdf"
printf '\211PNG\r\n\032\n\0\0\0\rIHDR' >"$work/picture.png"
printf '\033%%-12345X@PJL ENTER LANGUAGE = PCL\r\n\033E\033&l26A Text\f\033E' >"$work/job.pcl"

# Command lines: arguments, expected status, expected standard output, what the one line on
# standard error says (none: nothing there).
while IFS='|' read -r name status expected message args; do
    eval "argv=($args)"
    set +e
    out=$(env -u PPD "$filter" "${argv[@]}" </dev/null 2>"$work/err")
    rc=$?
    set -e
    [ "$rc" = "$status" ] || fail "$name: status $rc, expected $status"
    [ "$out" = "$expected" ] || fail "$name: wrote '$out'"
    if [ -z "$message" ]; then
        [ ! -s "$work/err" ] || fail "$name: said '$(cat "$work/err")'"
    else
        [ "$(wc -l <"$work/err")" = 1 ] && grep -qF "$message" "$work/err" ||
            fail "$name: said '$(cat "$work/err")', expected '$message'"
    fi
done <<'CASES'
version when started alone|2|R1.0.96||
empty options|2||ERROR: the job has no options|1 user title 1 ""
file that cannot be opened|2||ERROR: cannot read the job file /nonexistent/job.ps: No such file or directory|1 user title 1 media=A4 /nonexistent/job.ps
too many arguments|2||ERROR: |1 user title 1 media=A4 a b
too few arguments|2||ERROR: |1 user title
empty file|2||ERROR: the print file is empty; nothing was sent to the printer|1 user title 1 media=A4 "$work/empty.ps"
only comments|2||ERROR: the print file has no pages, only comments|1 user title 1 media=A4 "$work/comments.ps"
PDF file|2||ERROR: the print file is PDF, not PostScript|1 user title 1 media=A4 "$work/job.pdf"
binary file|2||ERROR: the print file is not PostScript (binary data at its start)|1 user title 1 media=A4 "$work/picture.png"
PCL file|2||ERROR: the print file is PCL, not PostScript; nothing was sent to the printer|1 user title 1 media=A4 "$work/job.pcl"
CASES
# Empty standard input is what CUPS's conversion made of a damaged file.
set +e
env -u PPD "$filter" 1 user title 1 media=A4 <"$work/empty.ps" >"$work/out" 2>"$work/err"
rc=$?
set -e
[ "$rc" = 2 ] && [ ! -s "$work/out" ] &&
    grep -qF "the conversion of the print file to PostScript produced nothing (the file is probably damaged" "$work/err" ||
    fail "empty standard input: status $rc, $(wc -c <"$work/out") bytes, said '$(cat "$work/err")'"

# CUPS starts the filter for every job: it loads only the libraries it calls (the sanitizer
# build adds its runtimes), no TLS, GUI, SNMP or discovery stack of its own.
needed=$(readelf -d "$filter" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
# A sanitizer build is told by its runtime's entry, which GCC's build loads and clang's links in.
sanitized=
grep -q ' __asan_init$' <<<"$(readelf -sW "$filter")" && sanitized=1
while read -r library; do
    case $library in
    libcups.so.* | libz.so.* | libm.so.* | libc.so.* | ld-linux*) ;;
    libasan.so.* | libubsan.so.*) ;;
    libstdc++.so.* | libgcc_s.so.*)
        [ -n "$sanitized" ] || fail "the filter loads $library (its runtime is linked in)" ;;
    *) fail "the filter loads $library" ;;
    esac
done <<<"$needed"
# libcrypto is opened only for a job with sealed secrets (the CUPS test of those prints one).
PPD=$ppd LD_DEBUG=files "$filter" 1 user title 1 media=A4 "$source_dir/examples/jobs/one-page.ps" \
    >/dev/null 2>"$work/err"
grep -q 'file=libcups' "$work/err" || fail "the loader named no library it loaded"
! grep -q 'file=libcrypto' "$work/err" || fail "a job without secrets loads libcrypto"

# A failed write is an error, not a silently truncated job.
set +e
PPD=$ppd "$filter" 1 user title 1 media=A4 "$source_dir/examples/jobs/one-page.ps" >/dev/full \
    2>"$work/err"
rc=$?
set -e
[ "$rc" != 0 ] || fail "write to a full device reported success"
grep -qx "ERROR: the printer's job could not be written: No space left on device" "$work/err" ||
    fail "a failed write without its reason: $(cat "$work/err")"

# Every example job through the filter: unchanged bytes outside the insertions, renders its pages.
for job in "$source_dir"/examples/jobs/*.ps; do
    name=$(basename "$job")
    for options in "media=A4 PMJobOwner=mallory" "media=Letter landscape" \
        "media=Custom.200x250mm PMJobName=Demo"; do
        # shellcheck disable=SC2086
        PPD=$ppd "$filter" 7 alice title 1 "$options" "$job" >"$work/out.prn" ||
            fail "$name ($options): filter failed"
        PPD=$ppd "$filter" 7 alice title 1 "$options" <"$job" >"$work/stdin.prn"
        cmp -s "$work/out.prn" "$work/stdin.prn" || fail "$name: file and standard input differ"
        cat "$job" | PPD=$ppd "$filter" 7 alice title 1 "$options" >"$work/pipe.prn"
        cmp -s "$work/out.prn" "$work/pipe.prn" || fail "$name: file and a pipe differ"
        strip_pjl "$work/out.prn" "$work/out.ps"
        want=$(gs_pages "$job") || fail "$name: input does not render"
        got=$(gs_pages "$work/out.ps") || fail "$name ($options): output does not render"
        [ "$got" = "$want" ] || fail "$name ($options): $got pages, expected $want"
        if head -c 9 "$work/out.prn" | grep -q $'\x1b%-12345X'; then
            grep -aq '^@PJL SET USERNAME *= *"\?alice' "$work/out.prn" ||
                fail "$name: the PJL user is not the job's user"
        fi
    done
done
# A DOS EPS file (its binary header, a preview before and after the PostScript section) prints
# as its section alone, from a file and from a pipe.
python3 - "$source_dir/examples/jobs/one-page.ps" "$work/job.eps" <<'PY'
import struct, sys
section = open(sys.argv[1], 'rb').read()
before, tiff = b'\x01' * 5000, b'II*\x00\x08\x00\x00\x00' + b'\xff' * 64
offset = 30 + len(before)
header = b'\xc5\xd0\xd3\xc6' + struct.pack('<6I', offset, len(section), 0, 0,
                                           offset + len(section), len(tiff)) + b'\xff\xff'
open(sys.argv[2], 'wb').write(header + before + section + tiff)
PY
PPD=$ppd "$filter" 7 alice title 1 media=A4 "$source_dir/examples/jobs/one-page.ps" >"$work/ps.prn"
PPD=$ppd "$filter" 7 alice title 1 media=A4 "$work/job.eps" >"$work/eps.prn" ||
    fail "a DOS EPS file was refused"
cmp -s "$work/ps.prn" "$work/eps.prn" || fail "a DOS EPS file printed other than its section"
cat "$work/job.eps" | PPD=$ppd "$filter" 7 alice title 1 media=A4 >"$work/eps.prn"
cmp -s "$work/ps.prn" "$work/eps.prn" || fail "a DOS EPS file from a pipe printed other than its section"

# A UEL inside the job would end the PostScript for the printer and let the job's own PJL name
# another user: the filter drops it and says so; the job keeps its pages.
printf '%%!PS\n\033%%-12345X@PJL SET USERNAME="mallory"\nsho\033%%-12345Xwpage\n' >"$work/uel.ps"
PPD=$ppd "$filter" 7 alice title 1 media=A4 "$work/uel.ps" >"$work/uel.prn" 2>"$work/uel.log" ||
    fail "job with UEL sequences: filter failed"
python3 - "$work/uel.prn" <<'PY' || fail "a UEL of the job reached the printer"
import sys
data = open(sys.argv[1], 'rb').read()
uel = b'\x1b%-12345X'
sys.exit(data.count(uel) != 2 or not data.startswith(uel) or not data.endswith(uel))
PY
grep -q '^WARNING: 2 ' "$work/uel.log" || fail "the dropped UEL sequences were not reported"
strip_pjl "$work/uel.prn" "$work/uel.out.ps"
[ "$(gs_pages "$work/uel.out.ps")" = 1 ] || fail "job with UEL sequences: page lost"

# A queue with a printer address: the wake packet goes out inside a network namespace of its own
# (never off the machine), and the job is the same as without waking.
if unshare -rn true 2>/dev/null; then
    printf 'Wakeful=00:1B:2C:A0:FF:07\n' >"$work/addresses"
    job=$source_dir/examples/jobs/one-page.ps
    PPD=$ppd "$filter" 7 alice title 1 media=A4 "$job" >"$work/plain.prn"
    CORVALITH_PRINTER_ADDRESS_FILE=$work/addresses PRINTER=Wakeful PPD=$ppd \
        unshare -rn sh -c 'ip link set lo up 2>/dev/null; exec "$0" "$@"' \
        "$filter" 7 alice title 1 media=A4 "$job" >"$work/woken.prn" || fail "waking filter failed"
    cmp -s "$work/plain.prn" "$work/woken.prn" || fail "waking changed the job"
else
    skip_case "no network namespace for the wake case"
fi
end_cases "filter program"
