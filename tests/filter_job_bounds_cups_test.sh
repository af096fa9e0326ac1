#!/usr/bin/env bash
# Jobs printed with lp through a private cupsd whose own features contradict the job's options,
# leave a feature open, name a choice the PPD does not have, ask for an output method the queue
# does not offer, or hold nothing to print: the printer gets the record's page size and every
# page, or nothing at all, and the job's log says why. Ghostscript renders what reached the
# device.
set -euo pipefail
filter=$(realpath "$1")
source_dir=$(realpath "$2")
job_feature_check=$(realpath "$3")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

cupsd_start_with_filter bounds "$filter"
cupsd_add_queue -o printer-op-policy=corvalith
jobs=$root/jobs
mkdir -p "$jobs"
# A document that sets its own page size in its setup and in its page setup.
cat >"$jobs/a4-document.ps" <<'PS'
%!PS-Adobe-3.0
%%Pages: 1
%%EndComments
%%BeginSetup
[{
%%BeginFeature: *PageSize A4
<</PageSize [595 842] /ImagingBBox null>> setpagedevice
%%EndFeature
} stopped cleartomark
%%EndSetup
%%Page: 1 1
%%BeginPageSetup
[{
%%BeginFeature: *PageRegion A4
<</PageSize [595 842] /ImagingBBox null>> setpagedevice
%%EndFeature
} stopped cleartomark
%%EndPageSetup
72 72 moveto 100 100 rlineto stroke
showpage
%%Trailer
%%EOF
PS
# A feature the job options replace, never closed, right after the header comments; its two
# pages carry no page comments.
printf '%s\n' '%!PS-Adobe-3.0' '%%EndComments' '%%BeginFeature: *VUDuplex True' \
    '/duplex true def' '72 72 moveto 100 100 rlineto stroke showpage' \
    '72 72 moveto 200 200 rlineto stroke showpage' >"$jobs/open-feature.ps"
# Six pages, the third opening that feature in its body.
{
    printf '%s\n' '%!PS-Adobe-3.0' '%%Pages: 6' '%%EndComments'
    for page in 1 2 3 4 5 6; do
        printf '%%%%Page: %d %d\n' "$page" "$page"
        [ "$page" != 3 ] || printf '%s\n' '%%BeginFeature: *VUDuplex True' '/duplex true def'
        printf '72 72 moveto %d 100 rlineto stroke showpage\n' "$((page * 50))"
    done
    printf '%s\n' '%%Trailer' '%%EOF'
} >"$jobs/open-in-page.ps"
printf '%%PDF-1.4\nnot a PDF at all\n' >"$jobs/broken.pdf"

# Prints $1 with the lp options that follow; sets id and keeps the device's bytes in
# $root/job.prn (none: empty) and the PostScript part in $root/job.ps.
print_job() {
    local job=$1
    shift
    rm -f "$root/out/job.prn" "$root/job.prn"
    id=$(lp -d "$queue" "$@" "$jobs/$job" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "$job: lp did not queue the job"
    cupsd_wait_job "$id"
    if [ -s "$root/out/job.prn" ]; then
        cp "$root/out/job.prn" "$root/job.prn"
        strip_pjl "$root/job.prn" "$root/job.ps"
    fi
}

# The job's log says $2 exactly once ($1 names the case); CUPS logs a line without its "ERROR:"
# or "WARNING:", and repeats an error in its debug lines of the printer's state.
said_once() {
    [ "$(grep -v '^D ' "$root/log/error_log" | grep -F "[Job $id] " | grep -cF "$2")" = 1 ] ||
        fail "$1: the log does not say '$2' once: $(grep -F "[Job $id]" "$root/log/error_log" | tail -5)"
}

# Page size: lp's media wins over the document's own features, named or custom. Cases: lp
# options | the page size of every PageSize and PageRegion feature ("custom": the custom page
# code) | the size Ghostscript renders.
while IFS='|' read -r options size rendered; do
    # shellcheck disable=SC2086
    print_job a4-document.ps $options
    [ -s "$root/job.prn" ] || fail "$options: nothing reached the device"
    "$job_feature_check" "$root/job.prn" || fail "$options: a feature contradicts the record"
    features=$(tr -d '\r' <"$root/job.prn" | grep -aE '^%%BeginFeature: \*(PageSize|PageRegion|CustomPageSize) ')
    if [ "$size" = custom ]; then
        grep -qv '^%%BeginFeature: \*CustomPageSize True$' <<<"$features" &&
            fail "$options: a page-size feature other than the custom one: $features"
    else
        grep -qvE "^%%BeginFeature: \*(PageSize|PageRegion) $size\$" <<<"$features" &&
            fail "$options: a page-size feature says another size: $features"
    fi
    # The document's two, and the one pstops writes for lp's media.
    [ "$(grep -c . <<<"$features")" = 3 ] || fail "$options: page-size features lost: $features"
    got=$(gs_page_sizes "$root/job.ps") || fail "$options: Ghostscript failed"
    [ "$got" = "$rendered" ] || fail "$options: Ghostscript renders $got, expected $rendered"
    echo "ok: page size $options"
done <<'CASES'
-o media=Letter|Letter|612 792
-o media=A4|A4|595 842
-o media=Custom.200x250mm|custom|567 709
CASES

# A replaced feature left open loses no page, and the log says what happened.
print_job open-feature.ps -o VUDuplex=False
[ -s "$root/job.prn" ] || fail "open feature: nothing reached the device"
[ "$(gs_pages "$root/job.ps")" = 2 ] || fail "open feature: Ghostscript pages differ"
said_once "open feature" "feature *VUDuplex has no %%EndFeature before"
echo "ok: a feature left open after the header comments"
print_job open-in-page.ps -o VUDuplex=False
[ "$(gs_pages "$root/job.ps")" = 6 ] || fail "open feature in a page: Ghostscript pages differ"
[ "$(grep -ac '^%%Page: ' "$root/job.ps")" = 6 ] || fail "open feature in a page: pages lost"
said_once "open feature in a page" "feature *VUDuplex has no %%EndFeature before %%Page:"
echo "ok: a feature left open in a page"

# A choice the PPD does not have is said with the option's choices; the job prints.
print_job open-in-page.ps -o VUNup=2in1
[ "$(gs_pages "$root/job.ps")" = 6 ] || fail "unknown choice: Ghostscript pages differ"
said_once "unknown choice" "VUNup: 2in1 is not one of its choices ("
# A media naming no paper of the queue is said the same way, with the queue's papers.
print_job open-in-page.ps -o media=Bogus
[ "$(gs_pages "$root/job.ps")" = 6 ] || fail "unknown media: Ghostscript pages differ"
said_once "unknown media" "media: Bogus is not one of its choices (A3, A4, "
echo "ok: a choice or a media the PPD does not have"

# Waits until job $id ends; it must have stopped for the filter's failure, not a byte sent ($1
# names the case).
stopped_with_nothing_sent() {
    for _ in $(seq 300); do
        grep -qE "\[Job $id\] Job (stopped|aborted|completed)" "$root/log/error_log" && break
        sleep 0.1
    done
    grep -qE "\[Job $id\] Job (stopped|aborted) due to filter errors" "$root/log/error_log" ||
        fail "$1: the job was not stopped: $(grep -F "[Job $id]" "$root/log/error_log" | tail -3)"
    [ ! -s "$root/out/job.prn" ] || fail "$1: $(wc -c <"$root/out/job.prn") bytes reached the device"
}

# A job that asks for an output method the queue does not offer (Secure Print comes through the
# driver's own settings) is refused, not a byte sent, the reason its status in lpstat, whether
# the job's options ask for it or the queue's default does; it never prints in the open tray.
refused_output_method() {
    local name=$1 reason errors
    shift
    rm -f "$root/out/job.prn"
    id=$(lp -d "$queue" "$@" "$jobs/a4-document.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "$name: lp did not queue the job"
    stopped_with_nothing_sent "$name"
    reason="the job was not sent to the printer: VUOutputMethod: Secure is not one of its choices"
    reason+=" (Print, HoldPrint, Hold), and it does not print in the open in place of what it asks"
    reason+=" for; Secure Print is chosen in the driver's settings window or with corvalith-print"
    reason+=" (corvalith-print --settings FILE)"
    lpstat -l -o "$queue" | grep -A1 "^$queue-$id " | grep -qxF "	Status: $reason" ||
        fail "$name: the job does not say why: $(lpstat -l -o "$queue")"
    # The server's errors of the job: the filter's one line (the log escapes its quotes), and its
    # own that the job stopped.
    errors=$(grep "^E \[[^]]*\] \[Job $id\] " "$root/log/error_log" |
        grep -v '\] Job stopped due to filter errors; please consult') || true
    [ "$errors" = "E ${errors#E }" ] && [ "$(grep -c . <<<"$errors")" = 1 ] &&
        [[ $errors == *"] ${reason//\'/\\\'}" ]] ||
        fail "$name: not its one reason in the log: $errors"
    cancel "$queue-$id"
    cupsenable "$queue"
}
refused_output_method "Secure asked for by the job" -o VUOutputMethod=Secure
lpadmin -p "$queue" -o VUOutputMethod-default=Secure
refused_output_method "Secure as the queue's default"
lpadmin -p "$queue" -R VUOutputMethod-default
print_job a4-document.ps -o VUOutputMethod=Hold
[ -s "$root/job.prn" ] || fail "a method the queue offers: nothing reached the device"
echo "ok: an output method the queue does not offer is refused, never printed in the open"

# A PDF that CUPS cannot convert reaches the filter empty: nothing goes to the printer, and CUPS
# stops the job for the filter's failure instead of counting it printed.
rm -f "$root/out/job.prn"
id=$(lp -d "$queue" "$jobs/broken.pdf" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$id" ] || fail "broken PDF: lp did not queue the job"
stopped_with_nothing_sent "broken PDF"
cancel "$id" 2>/dev/null || true
said_once "broken PDF" "the conversion of the print file to PostScript produced nothing (the file is probably damaged"
echo "ok: a job with nothing to print"
echo "filter job bounds under cupsd: all cases passed"
