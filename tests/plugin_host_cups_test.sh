#!/usr/bin/env bash
# A plug-in host on a job that the driver's filter wrote under a private cupsd: the settings the
# host reads back are the job's, and job processing through the host gives a job with the
# host's settings comments and overrides that Ghostscript still runs.
set -euo pipefail
filter=$(realpath "$1")
host=$(realpath "$2")
settings=$(realpath "$3")
source_dir=$(realpath "$4")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

cupsd_start_with_filter plugin "$filter"
cupsd_settings_environment "" "$settings"
export CORVALITH_SETTINGS_SCRIPT=wait CORVALITH_PPD_DIR=$source_dir/ppd

cupsd_add_queue
id=$(lp -d "$queue" -t "Title" -o media=A4 -o landscape \
    "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$id" ] || fail "lp did not queue the job"
cupsd_wait_job "$id"
job=$root/out/job.prn
[ -s "$job" ] || fail "nothing reached the device: $(tail -5 "$root/log/error_log")"
grep -aq '^@PJL SET ORIENTATION=LANDSCAPE' "$job" || fail "the filter did not write the job's setting"

printf 'NumCopies=4\n' >"$root/host-settings.txt"
out=$("$host" --model "ORVANE QUIRA Corvalith V4080" --job-name "Host job" "settings=$job" \
    "job=$job,$root/host.prn,$root/host-settings.txt")
grep -qx 'GetSettings: answer=YES result=01' <<<"$out" || fail "no settings read: $out"
grep -qx 'Orientation=Land' <<<"$out" || fail "the job's settings were not read: $out"
grep -qx 'ProcessJobData: status=1 calls=[0-9]*' <<<"$out" || fail "the job did not finish: $out"

# One pair of settings comments and one overrides block; the PostScript runs.
python3 - "$root/host.prn" "$root/host.ps" <<'PY' || fail "the host's job is not as expected"
import sys
data = open(sys.argv[1], 'rb').read()
uel = b'\x1b%-12345X'
assert data.startswith(uel + b'@PJL'), 'no PJL header'
assert b'@PJL SET JOBNAME="Host job"' in data, 'not the host job name'
assert data.count(b'%%TAVRO-JobSettings: ') == 1, 'settings comments'
assert data.count(b'%%Begin Plugin - Overwrites\r\n') == 1, 'overrides block'
start = data.index(b'%!PS-Adobe')
end = data.rindex(uel)
assert start < end, 'no closing UEL after the PostScript'
open(sys.argv[2], 'wb').write(data[start:end])
PY
[ "$(gs_pages "$root/host.ps")" = "$(gs_pages "$source_dir/examples/jobs/one-page.ps")" ] ||
    fail "Ghostscript pages differ"
echo "plug-in host under cupsd: all cases passed"
