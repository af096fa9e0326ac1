#!/usr/bin/env bash
# A private cupsd (temporary ServerRoot, Unix-socket Listen, no browsing) with a queue made by
# lpadmin from our PPD and our filter: jobs printed with lp reach the file device exactly as the
# filter alone writes them for the same options, and Ghostscript runs them. The queue has the
# driver's operation policy: another user cannot read a job's settings, which hold passwords. A
# job sent while the filter was gone waits, stopped, for the command that prints it.
set -euo pipefail
filter=$(realpath "$1")
source_dir=$(realpath "$2")
. "$source_dir/tests/skips.sh"
job_settings=$(realpath "$3")
job_attributes=$(realpath "$4")
job_record_fields=$(realpath "$5")
job_feature_check=$(realpath "$6")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

cupsd_make_root cupsd
cupsd_prepare "$root" "$source_dir"
# Our filter behind a wrapper that keeps its arguments and input so that the test can run the
# filter alone on exactly the same, in a folder the filters' user writes.
cupsd_filter_folder "$root/capture"
cp "$filter" "$root/bin/pstoCorvalith_4080"
cat >"$root/bin/filter/pstoCorvalith_4080" <<WRAP
#!/bin/sh
printf '%s' "\$5" > "$root/capture/options.\$1"
printf '%s' "\$2" > "$root/capture/user.\$1"
if [ -n "\$6" ]; then cat "\$6"; else cat; fi > "$root/capture/input.\$1"
env | grep -E '^(PPD|PRINTER)=' > "$root/capture/env.\$1"
exec "$root/bin/pstoCorvalith_4080" "\$1" "\$2" "\$3" "\$4" "\$5" "$root/capture/input.\$1"
WRAP
chmod 755 "$root/bin/filter/pstoCorvalith_4080"
cupsd_start "$root"

cupsd_add_queue -o printer-op-policy=corvalith

# Job file | lp options. "VUOpDefaultDuplex=Off" makes the filter change a setting and replace
# its feature; "settings" stands for the record in T_PCD parts as the print dialog stores it.
settings=$("$job_settings")
while IFS='|' read -r job options; do
    options=${options//settings/$settings}
    rm -f "$root/out/job.prn"
    # shellcheck disable=SC2086
    id=$(lp -d "$queue" -t "Title" -o document-format=application/vnd.cups-postscript $options \
        "$source_dir/examples/jobs/$job" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "$job: lp did not queue the job"
    cupsd_wait_job "$id"
    [ -s "$root/out/job.prn" ] || fail "$job: nothing reached the device: $(tail -5 "$root/log/error_log")"
    cmp -s "$root/capture/input.$id" "$source_dir/examples/jobs/$job" ||
        fail "$job: the filter did not get the job unchanged"
    (
        # shellcheck disable=SC1090
        set -a; . "$root/capture/env.$id"; set +a
        CORVALITH_PRINTER_ADDRESS_FILE=/nonexistent "$root/bin/pstoCorvalith_4080" "$id" \
            "$(cat "$root/capture/user.$id")" Title 1 "$(cat "$root/capture/options.$id")" \
            "$root/capture/input.$id" >"$root/alone.prn"
    )
    cmp "$root/out/job.prn" "$root/alone.prn" || fail "$job: device bytes differ"
    strip_pjl "$root/out/job.prn" "$root/job.ps"
    [ "$(gs_pages "$root/job.ps")" = "$(gs_pages "$source_dir/examples/jobs/$job")" ] ||
        fail "$job: Ghostscript pages differ"
    echo "ok: $job"
done <<'CASES'
one-page.ps|-o media=A4
three-pages-crlf.ps|-o media=Letter -o landscape -o VUOpDefaultDuplex=Off
three-pages-crlf.ps|-o media=A4 settings
embedded-document.ps|-o media=Custom.200x250mm
CASES

# Jobs from ordinary applications carry no settings record: their PPD choices, standard
# attributes and the queue's defaults reach the PJL header, the record the job carries and every
# feature of the job alike, through the rules; CUPS's own pstops writes the job's feature code
# first. The queue Defaults_Off has the default duplex "Off" set the CUPS way. Cases: queue | lp
# options | PJL lines that must be there (";" between) | settings of the carried record |
# feature lines that must be there | what the job's log must say.
lpadmin -p Defaults_Off -E -v "file://$root/out/job.prn" -P "$source_dir/ppd/LYN4080_.ppd" \
    -o VUOpDefaultDuplex-default=Off 2>/dev/null || fail "lpadmin could not make the second queue"
while IFS='|' read -r on named pjl fields features log; do
    options=${named//settings/$settings}
    rm -f "$root/out/job.prn"
    # shellcheck disable=SC2086
    id=$(lp -d "$on" -t "Quarterly report" -o media=A4 $options \
        "$source_dir/examples/jobs/three-pages-crlf.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "$named: lp did not queue the job"
    queue=$on cupsd_wait_job "$id"
    [ -s "$root/out/job.prn" ] || fail "$named: nothing reached the device: $(tail -5 "$root/log/error_log")"
    tr -d '\r' <"$root/out/job.prn" >"$root/job.txt"
    IFS=';' read -ra lines <<<"$pjl"
    for line in '@PJL SET JOBNAME="Quarterly report"' "${lines[@]}"; do
        grep -aqxF "$line" "$root/job.txt" || fail "$on $named: no line '$line' in the PJL header"
    done
    IFS=';' read -ra lines <<<"$features"
    for line in "${lines[@]}"; do
        grep -aqxF "$line" "$root/job.txt" || fail "$on $named: no feature line '$line'"
    done
    "$job_feature_check" "$root/out/job.prn" || fail "$on $named: a feature contradicts the record"
    # shellcheck disable=SC2046
    got=$("$job_record_fields" "$root/out/job.prn" $(sed 's/=[^ ]*//g' <<<"$fields") | tr '\n' ' ')
    [ "$got" = "$fields " ] || fail "$on $named: the job's record has '$got', expected '$fields'"
    if [ -n "$log" ]; then
        [ "$(grep -c "\[Job $id\] $log\$" "$root/log/error_log")" = 1 ] ||
            fail "$on $named: the log does not say '$log' once: $(tail -3 "$root/log/error_log")"
    fi
    strip_pjl "$root/out/job.prn" "$root/job.ps"
    [ "$(gs_pages "$root/job.ps")" = 3 ] || fail "$on $named: Ghostscript pages differ"
    echo "ok: $on $named"
done <<'CASES'
Corvalith_Test|-o sides=one-sided|@PJL SET DUPLEX=OFF|Duplex=0|%%BeginFeature: *VUDuplex False|
Corvalith_Test|-o sides=two-sided-long-edge|@PJL SET DUPLEX=ON;@PJL SET BINDING=LEFT|Duplex=1 Binding=0|%%BeginFeature: *VUDuplex True;%%BeginFeature: *VUBinding LeftBinding|
Corvalith_Test|-o sides=two-sided-short-edge -o VUStaple=2Staple|@PJL SET DUPLEX=ON;@PJL SET BINDING=TOP|Duplex=1 Binding=2 Staple=4|%%BeginFeature: *VUBinding TopBinding;%%BeginFeature: *VUStaple 2Staple|
Corvalith_Test|-o print-color-mode=monochrome|@PJL SET COLORCONFIG="MANUAL"|ColorMode=2|%%BeginFeature: *VUColorMode GrayScale|
Corvalith_Test|-o print-color-mode=color|@PJL SET COLORCONFIG="DEVICE"|ColorMode=0|%%BeginFeature: *VUColorMode Auto|
Corvalith_Test|-o VUDuplex=False|@PJL SET DUPLEX=OFF|Duplex=0|%%BeginFeature: *VUDuplex False|
Corvalith_Test|-o VUColorMode=GrayScale|@PJL SET COLORCONFIG="MANUAL"|ColorMode=2|%%BeginFeature: *VUColorMode GrayScale|
Corvalith_Test|-o VUTonerSave=Medium|@PJL SET TONERSAVE=TYPE2|TonerSave=2|%%BeginFeature: *VUTonerSave Medium|
Corvalith_Test|-o finishings=29|@PJL SET BINDING=TOP|Staple=4 Binding=2|%%BeginFeature: *VUStaple 2Staple;%%BeginFeature: *VUBinding TopBinding|
Corvalith_Test|-o InputSlot=Tray2 -o VUNup=4Forward|@PJL SET INFONIN1=N4|InputSlot=2 NUpCount=3|%%BeginFeature: *VUNup 4Forward|
Corvalith_Test|-o VULayout=Booklet -o VUDuplex=False|@PJL SET DUPLEX=OFF|Layout=0 Duplex=0|%%BeginFeature: *VULayout None|VULayout: Booklet changed to None by the rule of VUDuplex=False
Corvalith_Test|-o VULayout=Booklet -o sides=one-sided|@PJL SET DUPLEX=ON|Layout=2 Duplex=1|%%BeginFeature: *VULayout Booklet;%%BeginFeature: *VUDuplex True|sides: one-sided changed to two-sided-long-edge by the rule of VULayout=Booklet
Corvalith_Test|-n 2|@PJL SET DUPLEX=ON|NumCopies=2||
Corvalith_Test|-o sides=one-sided settings|@PJL SET DUPLEX=ON|Duplex=1||
Defaults_Off||@PJL SET DUPLEX=OFF|Duplex=0|%%BeginFeature: *VUDuplex False|
Defaults_Off|-o sides=two-sided-long-edge|@PJL SET DUPLEX=ON|Duplex=1|%%BeginFeature: *VUDuplex True|
Defaults_Off|-o VUDuplex=True|@PJL SET DUPLEX=ON|Duplex=1|%%BeginFeature: *VUDuplex True|
CASES

# A job sent while the driver was removed (its filter gone) stops; the filter back, it stays
# stopped until lp -i ID -H restart prints it or cancel ID takes it away. (A restart of this
# server would drop the job's file: its TempDir is its spool, which cupsd empties at start.)
mv "$root/bin/filter/pstoCorvalith_4080" "$root/filter.removed"
rm -f "$root/out/job.prn"
id=$(lp -d "$queue" -o media=A4 "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$id" ] || fail "without the filter: lp did not queue the job"
cupsd_wait_job_stopped "$id" "$job_attributes"
mv "$root/filter.removed" "$root/bin/filter/pstoCorvalith_4080"
"$job_attributes" "$id" | grep -qx 'job-state=processing-stopped' ||
    fail "the job sent without the filter left the stopped state by itself"
[ ! -s "$root/out/job.prn" ] || fail "the job sent without the filter printed by itself"
lp -i "$id" -H restart || fail "lp -i $id -H restart failed"
cupsd_wait_job "$id"
[ -s "$root/out/job.prn" ] || fail "the restarted job did not print: $(tail -5 "$root/log/error_log")"
# Or cancel ID takes it away.
mv "$root/bin/filter/pstoCorvalith_4080" "$root/filter.removed"
id=$(lp -d "$queue" -o media=A4 "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
cupsd_wait_job_stopped "$id" "$job_attributes"
mv "$root/filter.removed" "$root/bin/filter/pstoCorvalith_4080"
cancel "$id" || fail "cancel $id failed"
cupsd_wait_job "$id"
echo "ok: a job sent while the filter was gone stays stopped until lp -i ID -H restart prints it or cancel ID cancels it"

# The owner prints a job with settings; another local user (one the test makes) asks for the
# job's attributes and gets the job, but none of its options.
if [ "$(id -u)" = 0 ] && command -v useradd >/dev/null; then
    other=cvo-$$
    trap 'cupsd_remove_users; cupsd_cleanup' EXIT
    cupsd_add_user "$other"
    rm -f "$root/out/job.prn"
    # shellcheck disable=SC2086
    id=$(lp -d "$queue" -t "Private" -o media=A4 $settings "$source_dir/examples/jobs/one-page.ps" |
        sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "private job: lp did not queue the job"
    cupsd_wait_job "$id"
    [ -s "$root/out/job.prn" ] || fail "private job: the owner's job did not print"
    runuser -u "$other" -- env CUPS_SERVER="$CUPS_SERVER" "$job_attributes" "$id" >"$root/other.txt" ||
        fail "private job: another user got no answer"
    grep -q "^job-id=$id$" "$root/other.txt" ||
        fail "private job: another user did not get the job: $(cat "$root/other.txt")"
    if grep -q 'T_PCD' "$root/other.txt"; then fail "private job: another user read the settings"; fi
    echo "ok: another user cannot read the job's settings"
else
    skip_case "reading a job as another user needs root and useradd (to make the user)"
fi
end_cases "filter under cupsd"
