#!/usr/bin/env bash
# corvalith-print against a private cupsd (temporary ServerRoot, Unix-socket Listen, no
# browsing) with a queue made by lpadmin from our PPD and our filter: the summary in the user's
# language with the queue's tray and the 2-Sided line, options for their job only, and a printed
# job that carries the front-end's record and the chosen settings in its PJL. A job gives the
# printer what lp's job of the same options gives, and a rule's change is said in the words of
# lp's job log. A refused option is told with what it takes, its value only where it is a choice
# of the PPD. The queue has the driver's operation policy: another user cannot read the job's
# settings.
set -euo pipefail
print=$(realpath "$1")
module=$(realpath "$2")
filter=$(realpath "$3")
check=$(realpath "$4")
job_attributes=$(realpath "$5")
source_dir=$(realpath "$6")
. "$source_dir/tests/skips.sh"
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required

cupsd_start_with_filter print "$filter"
mkdir -p "$root/config"
export XDG_CONFIG_HOME=$root/config CORVALITH_PDE_LIBRARY=$module
unset LPDEST PRINTER

cupsd_add_queue -o printer-op-policy=corvalith
sed -e 's/^\*Manufacturer: .*/*Manufacturer: "Someone Else"/' \
    -e 's/^\*NickName: .*/*NickName: "Someone Else Laser 9"/' "$source_dir/ppd/LYN4080_.ppd" \
    >"$root/other.ppd"
lpadmin -p Other_Maker -E -v "file://$root/out/other.prn" -P "$root/other.ppd" ||
    fail "lpadmin could not make the second queue"

# The text of a localisation key in a language's PO file.
po_text() {
    awk -v key="$2" '$1 == "msgid" && $2 == "\"" key "\"" { getline; sub(/^msgstr "/, "");
        sub(/"$/, ""); print; exit }' "$source_dir/core/features/l10n/$1.po"
}

summary() { LANGUAGE=$1 LC_ALL=C.UTF-8 "$print" -d "$queue" --summary "${@:2}"; }

# The panel's summary in the user's language, with what the job carries: the tray asked for and
# whether it prints on both sides.
out=$(summary en -o media=Letter -o InputSlot=Tray3 -o sides=one-sided)
grep -qx "$(po_text en L10N_LBL_PAGESIZE): Letter" <<<"$out" || fail "no English paper line: $out"
grep -qx "$(po_text en L10N_LBL_INPUTSLOT): $(po_text en L10N_OPT_INPUTSLOT_TRAY3)" <<<"$out" ||
    fail "no English tray line: $out"
grep -qx "$(po_text en L10N_LBL_DUPLEX): $(po_text en L10N_JOBSETTING_OFF)" <<<"$out" ||
    fail "no 1-sided line: $out"
grep -qx "1.0.96" <<<"$(sed -n '1s/.* //p' <<<"$out")" || fail "no version line: $out"
english_count=$(grep -c ': ' <<<"$out")
# The options were for that run only: the next one has the queue's tray and 2-sided default.
out=$(summary fr)
grep -qx "$(po_text fr L10N_LBL_INPUTSLOT): $(po_text fr L10N_OPT_INPUTSLOT_TRAY1)" <<<"$out" ||
    fail "not the queue's tray or no French summary: $out"
grep -qx "$(po_text fr L10N_LBL_DUPLEX): $(po_text fr L10N_JOBSETTING_ON)" <<<"$out" ||
    fail "not the queue's 2-sided default: $out"
# Traditional Chinese names two settings alike: each line stays, each title once.
out=$(summary zh_TW -o media=A4)
[ "$(grep -c ': ' <<<"$out")" = "$english_count" ] || fail "Chinese summary lost lines: $out"
[ -z "$(grep ': ' <<<"$out" | sed 's/: .*//' | sort | uniq -d)" ] || fail "repeated titles: $out"


# Refused options are wrong use: the message names the option and what it takes, and the value
# only where it is a choice of the queue's PPD.
sizes="A3, A4, A5, A6, QRB4, QRB5, QRB6, QRISOB4, QRISOB5, QRISOB6, QRPostcard, SRA3, SRA4, \
QRTabloid, QRTabloidExtra, QR13x19, 9x11, Legal, 8x13, Letter, QRStatement, 8K, 16K, QRA4Tab1, \
QRA4Tab2, QRLetterTab, Custom.WIDTHxHEIGHTmm"
limits="the custom paper size is outside the printer's limits (Custom.WIDTHxHEIGHTmm, widths 90 \
to 330 mm, heights 148 to 1200 mm)"
while IFS='|' read -r option message; do
    set +e
    err=$("$print" -d "$queue" -o "$option" --summary 2>&1 >/dev/null)
    rc=$?
    set -e
    [ "$rc" = 2 ] || fail "$option: status $rc, expected 2"
    [ "$err" = "corvalith-print: $message (see corvalith-print --help)" ] ||
        fail "$option: said '$err', expected '$message'"
done <<CASES
media=Bogus|media: Bogus is not one of its choices ($sizes)
copies=SECRET-7f3a|copies takes a number from 1 to 65535
orientation-requested=SECRET-7f3a|orientation-requested takes 3 (portrait), 4 (landscape), 5 (reverse landscape) or 6 (reverse portrait)
media=Custom.0x250mm|$limits
media=Custom.-200x250mm|$limits
media=Custom.99999x250mm|$limits
sides=SECRET-7f3a|sides takes one-sided, two-sided-long-edge or two-sided-short-edge
print-color-mode=SECRET-7f3a|print-color-mode takes color or monochrome
VUDuplex=Sometimes|VUDuplex: Sometimes is not one of its choices (False, True)
VUDuplex=|VUDuplex: an empty value is not one of its choices (False, True)
InputSlot=Tray9|InputSlot: Tray9 is not one of its choices (Tray1, Tray2, Tray3, Tray4, Tray5, MBT)
InputSlot=|InputSlot: an empty value is not one of its choices (Tray1, Tray2, Tray3, Tray4, Tray5, MBT)
media=|media: an empty value is not one of its choices ($sizes)
NoSuchOption=1|unknown option NoSuchOption: the queue has no such option (lpoptions -p $queue -l lists its options; corvalith-print also takes media, orientation-requested, landscape, copies, InputSlot, sides and print-color-mode)
CASES

# Without -d the default destination, as lp takes it; the driver's defaults that cannot be read
# are said, with how to read them.
LPDEST=$queue "$print" --summary >"$root/out.txt" 2>"$root/err" || fail "no summary for LPDEST"
grep -q "^$(po_text en L10N_LBL_PAGESIZE): " "$root/out.txt" || fail "no summary for LPDEST"
[ ! -s "$root/err" ] || fail "the default destination: said '$(cat "$root/err")'"
CORVALITH_DRIVER_DEFAULTS=$root/no-defaults.conf "$print" -d "$queue" --summary >/dev/null \
    2>"$root/err" || fail "unreadable defaults stopped the summary"
grep -qxF "corvalith-print: warning: cannot read the driver's defaults $root/no-defaults.conf (No \
such file or directory), so the default passwords and the printer's SNMP community are left blank; \
an administrator lets you read it with sudo adduser $(id -un) lp (then log in again)" "$root/err" ||
    fail "unreadable defaults: said '$(cat "$root/err")'"

# Wrong use (status 2) and errors (status 1): one line each, naming the thing and the cause.
lpadmin -p Raw_Queue -E -v "file://$root/out/raw.prn" 2>/dev/null || fail "no raw queue"
: >"$root/empty.ps"
other="the queue Other_Maker uses another driver (Someone Else Laser 9), not the Corvalith 4080 \
driver, so none of its settings would go with the job; print on it with lp -d Other_Maker instead"
# Status | the line on standard error | variables | arguments.
while IFS='|' read -r status message variables args; do
    eval "argv=($args)"
    set +e
    # shellcheck disable=SC2086
    env $variables "$print" "${argv[@]}" >/dev/null 2>"$root/err"
    rc=$?
    set -e
    [ "$rc" = "$status" ] || fail "$args: status $rc, expected $status"
    [ "$(wc -l <"$root/err")" = 1 ] && grep -qF "$message" "$root/err" ||
        fail "$args: said '$(cat "$root/err")', expected '$message'"
done <<CASES
2|corvalith-print: no queue given (-d QUEUE) and no default destination (lpoptions -d QUEUE sets one); the queues of the driver: $queue (see corvalith-print --help)|HOME=$root|
2|corvalith-print: -d needs a value (see corvalith-print --help)||-d
2|corvalith-print: unknown option --bogus (it takes -d, -o, -t, -n, --settings, --summary and --help) (see corvalith-print --help)||-d $queue --bogus
2|corvalith-print: no file to print (give a PostScript or PDF file, or --settings or --summary alone) (see corvalith-print --help)||-d $queue
2|corvalith-print: one file at a time, a.ps and b.ps (see corvalith-print --help)||-d $queue a.ps b.ps
2|corvalith-print: copies takes a number from 1 to 65535 (see|| -d $queue -o copies=0 --summary
1|corvalith-print: cannot read $root/missing.ps: No such file or directory||-d $queue $root/missing.ps
1|corvalith-print: the queue No_Such_Queue does not exist on the CUPS server $CUPS_SERVER; the queues of the driver: $queue||-d No_Such_Queue --summary
1|corvalith-print: the queue Raw_Queue has no PPD (it is not a queue of the driver)||-d Raw_Queue --summary
1|corvalith-print: cannot print $root: it is a folder||-d $queue $root
1|corvalith-print: cannot print $root/empty.ps: the file is empty||-d $queue $root/empty.ps
1|corvalith-print: $other||-d Other_Maker --summary
1|corvalith-print: $other||-d Other_Maker --settings
1|corvalith-print: $other||-d Other_Maker $source_dir/examples/jobs/one-page.ps
1|corvalith-print: cannot reach the CUPS server $root/no-server.sock (is cupsd running?)|CUPS_SERVER=$root/no-server.sock|-d $queue --summary
1|corvalith-print: the settings window could not be opened: the settings program $root/missing-ui cannot be started: No such file or directory|CORVALITH_SETTINGS_PROGRAM=$root/missing-ui|-d $queue --settings
CASES
[ ! -e "$root/out/other.prn" ] || fail "a job reached another driver's queue"
echo "ok: help, wrong use and errors"

# A printed job carries the front-end's record, the chosen orientation and paper in its PJL and
# the chosen tray as the PPD's feature (a PostScript job's tray is not in the PJL).
id=$("$print" -d "$queue" -o media=Letter -o InputSlot=Tray2 -o orientation-requested=4 \
    "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\)$/\1/p')
[ -n "$id" ] || fail "corvalith-print did not queue the job"
cupsd_wait_job "$id"
[ -s "$root/out/job.prn" ] || fail "nothing reached the device: $(tail -5 "$root/log/error_log")"
"$check" --job "$id" "$root/out/job.prn" || fail "the job's record is not the front-end's"
pjl=$(sed -n '/^@PJL/p' "$root/out/job.prn" | tr -d '\r')
grep -qx '@PJL SET ORIENTATION=LANDSCAPE' <<<"$pjl" || fail "no landscape in the PJL: $pjl"
strip_pjl "$root/out/job.prn" "$root/job.ps"
grep -q 'TVQRFeatures /HiResPageSize \[215900 279400\] put' "$root/job.ps" ||
    fail "no Letter in the job"
grep -q '^%%BeginFeature: \*InputSlot Tray2' "$root/job.ps" || fail "no tray 2 in the job"
[ "$(gs_pages "$root/job.ps")" = 1 ] || fail "Ghostscript pages differ"

# The standard options lp takes mean the same here: they reach the record, its PJL and every
# feature of the job; a choice the rules change is said.
id=$("$print" -d "$queue" -o media=A4 -o sides=one-sided -o print-color-mode=monochrome \
    -o VUTonerSave=None -t "Quarterly report" -n 2 "$source_dir/examples/jobs/three-pages-crlf.ps" |
    sed -n 's/.*-\([0-9]*\)$/\1/p')
[ -n "$id" ] || fail "corvalith-print did not queue the job with lp's options"
cupsd_wait_job "$id"
"$check" --job "$id" "$root/out/job.prn" || fail "the job's record is not the front-end's"
tr -d '\r' <"$root/out/job.prn" >"$root/job.txt"
for line in '@PJL SET DUPLEX=OFF' '@PJL SET COLORCONFIG="MANUAL"' '@PJL SET JOBNAME="Quarterly report"' \
    '%%BeginFeature: *VUDuplex False' '%%BeginFeature: *VUColorMode GrayScale'; do
    grep -aqxF "$line" "$root/job.txt" || fail "no line '$line' in the job with lp's options"
done
for line in '%%BeginFeature: *VUDuplex True' '%%BeginFeature: *VUColorMode Auto'; do
    grep -aqxF "$line" "$root/job.txt" && fail "the job with lp's options still says '$line'"
done
grep -aq 'NumCopies 2' "$root/job.txt" || fail "the job does not make two copies"
strip_pjl "$root/out/job.prn" "$root/job.ps"
[ "$(gs_pages "$root/job.ps")" -ge 3 ] || fail "Ghostscript did not render the job with lp's options"
err=$("$print" -d "$queue" -o VULayout=Booklet -o sides=one-sided --summary 2>&1 >/dev/null)
[ "$err" = "corvalith-print: sides: one-sided changed to two-sided-long-edge by the rule of VULayout=Booklet" ] ||
    fail "the rules' change is not said: $err"

# What the printer got beside the title: the PJL in its order but the job's name, and the
# features, each once (lp's job restates those the filter changed).
job_settings() {
    tr -d '\r' <"$root/out/job.prn" >"$root/job.txt"
    grep -a '^@PJL SET ' "$root/job.txt" | grep -v '^@PJL SET JOBNAME='
    grep -a '^%%BeginFeature: ' "$root/job.txt" | sort -u
}

# Prints the job with lp and with corvalith-print and the same options: the printer gets the same
# settings, and corvalith-print says on standard error what the filter logged for lp's job.
same_as_lp() {
    local job=$source_dir/examples/jobs/one-page.ps id logged
    : >"$root/log/error_log"
    id=$(lp -d "$queue" "$@" "$job" | sed -n "s/^request id is $queue-\([0-9]*\) .*/\1/p")
    [ -n "$id" ] || fail "lp did not queue the job of $*"
    cupsd_wait_job "$id"
    job_settings >"$root/lp.settings"
    logged=$(sed -n "s/^W \[[^]]*\] \[Job $id\] /corvalith-print: /p" "$root/log/error_log")
    id=$("$print" -d "$queue" "$@" "$job" 2>"$root/err" | sed -n 's/.*-\([0-9]*\)$/\1/p')
    [ -n "$id" ] || fail "corvalith-print did not queue the job of $*: $(cat "$root/err")"
    cupsd_wait_job "$id"
    job_settings >"$root/front-end.settings"
    diff -u "$root/lp.settings" "$root/front-end.settings" >"$root/settings.diff" ||
        fail "the jobs of $* differ from lp's: $(cat "$root/settings.diff")"
    [ "$(cat "$root/err")" = "$logged" ] ||
        fail "$*: corvalith-print said '$(cat "$root/err")', lp's job log '$logged'"
}
# The staple job's options are for it alone: the plain job after it is lp's plain job again, and
# no run without the settings window kept settings.
same_as_lp
same_as_lp -o VUTonerSave=Medium -o print-color-mode=monochrome
grep -qx 'corvalith-print: print-color-mode: monochrome changed to color by the rule of VUTonerSave=Medium' \
    "$root/err" || fail "the toner save's change to colour is not said: $(cat "$root/err")"
grep -aqxF '@PJL SET TONERSAVE=TYPE2' "$root/front-end.settings" || fail "the toner save was dropped"
same_as_lp -o VUStaple=2Staple -o sides=one-sided -o print-color-mode=monochrome -o media=Letter -n 3
same_as_lp -o VULayout=Booklet -o sides=one-sided -o InputSlot=Tray2 -o landscape
same_as_lp
grep -aqxF '%%BeginFeature: *InputSlot Tray1' "$root/front-end.settings" || fail "not the queue's tray"
grep -aqxF '@PJL SET PERFECTBINDPAPERSIZE="M,2100,2970"' "$root/front-end.settings" ||
    fail "not the A4 queue's perfect-binding size"
[ -z "$(find "$root/config" -type f)" ] || fail "settings were kept without the settings window"
echo "ok: the jobs of lp's options are lp's jobs"

# Another local user (one the test makes) asks for the job's attributes and gets the job, but
# none of its options.
if [ "$(id -u)" = 0 ] && command -v useradd >/dev/null; then
    other=cvo-$$
    trap 'cupsd_remove_users; cupsd_cleanup' EXIT
    cupsd_add_user "$other"
    runuser -u "$other" -- env CUPS_SERVER="$CUPS_SERVER" "$job_attributes" "$id" >"$root/other.txt" ||
        fail "another user got no answer"
    grep -q "^job-id=$id$" "$root/other.txt" || fail "another user did not get the job"
    if grep -q 'T_PCD' "$root/other.txt"; then fail "another user read the job's settings"; fi
    "$job_attributes" "$id" | grep -q '^T_PCD0001=' || fail "the owner cannot read the settings"
    echo "ok: another user cannot read the job's settings"
else
    skip_case "reading a job as another user needs root and useradd (to make the user)"
fi
end_cases "print front-end under cupsd"
