#!/usr/bin/env bash
# The tests' private cupsd keeps its filters to the test: a probe filter in its filter folder
# sees every variable the set-up promises; the driver's filter, traced through a printed job
# whose queue has a printer address in the test's address file, opens nothing outside the
# test's folder, the build, the source tree and the system's libraries; the server runs in a
# network namespace of its own; it keeps every file it writes in its folder (its printcap too);
# and the system's filter folder, read-only here, is never written. Exits 77 (skipped) without
# root, which the namespaces need.
set -euo pipefail
filter=$(realpath "$1")
source_dir=$(realpath "$2")
system_filters=/usr/lib/cups/filter
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required
command -v strace >/dev/null || fail "strace is not installed (scripts/install-deps)"
if [ "$(id -u)" != 0 ] || ! unshare --mount true 2>/dev/null; then
    echo "SKIP: the read-only filter folder and the server's network namespace need root"
    exit 77
fi
# Once more in a mount namespace where the system's filter folder is read-only.
if [ -z "${CORVALITH_FILTERS_READ_ONLY:-}" ]; then
    exec env CORVALITH_FILTERS_READ_ONLY=1 unshare --mount --propagation private bash -c \
        'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec bash "$@"' \
        sh "$system_filters" "$0" "$@"
fi
[ ! -w "$system_filters" ] || fail "the system's filter folder is writable in the test"

# Without cupsd (here hidden under a file that is no program) a test that needs it, at its own
# check or at the server's folder, is skipped and says why, before anything else.
skipped="SKIP: cupsd is not installed (/usr/sbin/cupsd, from cups-daemon: scripts/install-deps)"
for step in cupsd_required "cupsd_make_root missing"; do
    status=0
    said=$(unshare --mount --propagation private bash -c '
        mount --bind /dev/null /usr/sbin/cupsd
        . "$1/tests/filter_job_common.sh" && . "$1/tests/private_cupsd.sh"
        $2
        echo "went on"' sh "$source_dir" "$step") || status=$?
    [ "$status" = 77 ] && [ "$said" = "$skipped" ] ||
        fail "without cupsd, $step: status $status, said: $said"
done
echo "ok: without cupsd a test that needs it is skipped, naming it"

server=
cupsd_make_root isolation
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true; cupsd_cleanup' EXIT
cupsd_prepare "$root" "$source_dir"
cp "$filter" "$root/bin/filter/pstoCorvalith_4080"
# A sanitizer build's leak check cannot run under the tracer.
echo "SetEnv ASAN_OPTIONS detect_leaks=0" >>"$root/cups-files.conf"
printf '#!/bin/sh\ncat >/dev/null\nenv\n' >"$root/bin/filter/corvalith-env-probe"
chmod 755 "$root/bin/filter/corvalith-env-probe"
sed 's/pstoCorvalith_4080"$/corvalith-env-probe"/' "$source_dir/ppd/LYN4080_.ppd" >"$root/probe.ppd"
cupsd_trace=(strace -f -qq -e trace=open,openat,openat2,execve -o "$root/trace")
cupsd_start "$root"
# strace's child is the server.
server=$(pgrep -P "$cupsd_pid" -x cupsd) || fail "no cupsd under strace"
[ "$(readlink "/proc/$server/ns/net")" != "$(readlink /proc/self/ns/net)" ] ||
    fail "cupsd shares the machine's network"

# Prints the example page on queue $1 and waits for it.
print_on() {
    local id
    id=$(lp -d "$1" -o document-format=application/vnd.cups-postscript \
        "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "$1: lp did not queue the job"
    queue=$1 cupsd_wait_job "$id"
}

lpadmin -p Probe -E -v "file://$root/out/probe.txt" -P "$root/probe.ppd" ||
    fail "lpadmin could not make the probe queue"
print_on Probe
[ -s "$root/out/probe.txt" ] || fail "the probe wrote nothing: $(tail -5 "$root/log/error_log")"
while read -r variable; do
    grep -qxF "$variable" "$root/out/probe.txt" || fail "the filters do not get $variable"
done < <(cupsd_filter_variables "$root")
echo "ok: the filters get every variable the set-up promises"

# Every file and folder cupsd writes is named in the server's folder: its printcap is there, and
# the machine's is not the server's.
for directive in ServerRoot CacheDir StateDir RequestRoot TempDir ErrorLog AccessLog PageLog \
    Printcap ServerKeychain; do
    value=$(sed -n "s/^$directive //p" "$root/cups-files.conf")
    [[ $value == "$root" || $value == "$root"/* ]] ||
        fail "cups-files.conf names $directive '$value', outside the server's folder"
done
grep -qF "# $root/printers.conf file." "$root/state/printcap" ||
    fail "the server's printcap: $(cat "$root/state/printcap" 2>&1)"
if grep -sF "$root" /run/cups/printcap; then fail "the machine's printcap is the server's"; fi
echo "ok: the server writes its printcap and every other file in its own folder"

# Tests beside each other let their users pass the same folders at once: each one's entry
# stays while it runs, and each goes with its test.
lanes=$(mktemp -d "$root/lanes-XXXXXX")
mkdir -m 700 "$lanes/a"
lane_pids=()
for gid in $(seq 61001 61016); do
    (
        cupsd_passages=()
        cupsd_open_passages "g:$gid" "$lanes/a/server"
        touch "$lanes/opened.$gid"
        while [ ! -e "$lanes/go" ]; do sleep 0.01; done
        cupsd_close_passages "g:$gid"
    ) &
    lane_pids+=($!)
done
for _ in $(seq 1000); do [ "$(find "$lanes" -name 'opened.*' | wc -l)" = 16 ] && break; sleep 0.01; done
kept=$(getfacl -p "$lanes/a" 2>/dev/null | grep -c '^group:61[0-9]*:--x$') || true
touch "$lanes/go"
wait "${lane_pids[@]}"
[ "$kept" = 16 ] || fail "of 16 tests' passages through one folder, $kept stayed"
left=$(getfacl -p "$lanes/a" 2>/dev/null | grep -c '^group:61') || true
[ "$left" = 0 ] || fail "$left tests' passages stayed after their tests"
echo "ok: passages that tests beside each other open through one folder all stay, then all go"

# A printer address for the queue, in the test's own file: the filter's wake-up path runs.
cupsd_add_queue
echo "$queue=00:1B:2C:A0:FF:07" >"$CORVALITH_PRINTER_ADDRESS_FILE"
chmod 644 "$CORVALITH_PRINTER_ADDRESS_FILE"
print_on "$queue"
[ -s "$root/out/job.prn" ] || fail "nothing reached the device: $(tail -5 "$root/log/error_log")"

# Every file the driver's filter opened (or tried to), by the processes that ran it.
python3 - "$root/trace" "$root/bin/filter/pstoCorvalith_4080" >"$root/opened" <<'PY'
import re, sys
filter_pids, opened = set(), []
for line in open(sys.argv[1], errors='replace'):
    m = re.match(r'(\d+) +(\w+)\((?:AT_FDCWD, )?"([^"]*)"', line)
    if not m:
        continue
    pid, call, path = m.groups()
    if call == 'execve':
        if path == sys.argv[2] and '= 0' in line:
            filter_pids.add(pid)
        else:
            filter_pids.discard(pid)
    elif pid in filter_pids:
        opened.append(path)
if not filter_pids:
    sys.exit('the filter never ran under the trace')
print('\n'.join(opened))
PY
grep -qxF "$CORVALITH_PRINTER_ADDRESS_FILE" "$root/opened" ||
    fail "the filter did not read the test's address file"
# The TLS library that libcups loads reads the machine's crypto policy when it starts: not the
# driver's configuration.
allowed="$root/ /usr/lib/ /lib/ /lib64/ /etc/ld.so.cache /etc/gnutls/ /dev/null /proc/ /sys/"
while read -r path; do
    ok=
    for prefix in $allowed; do [[ $path == "$prefix"* ]] && ok=1; done
    [ -n "$ok" ] || fail "the filter opened $path, outside the test"
done <"$root/opened"
echo "ok: the filter opens nothing of the machine's configuration"
echo "private cupsd: all cases passed"
