#!/usr/bin/env bash
# The tests' private cupsd keeps its filters to the test: a probe filter in its filter folder
# sees every variable the set-up promises; the driver's filter, traced through a printed job
# whose queue has a printer address in the test's address file, opens nothing outside the
# test's folder, the build, the source tree and the system's libraries; the server runs in a
# network namespace of its own; and the system's filter folder, read-only here, is never
# written. Exits 77 (skipped) without root, which the namespaces need.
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

# The watch that fails every private-cupsd test on an entry another user could reach and write
# (tests/open_entries.py, started by cupsd_prepare) names each kind of such entry and no other.
# Judged by the group's rights (--group), so that nothing planted here is open to others, in a
# /tmp of a mount namespace of its own, which no other user's process sees.
check=$(cat "$source_dir/tests/open_entries.py")
planted=$(unshare --mount --propagation private bash -c '
    set -e
    mount -t tmpfs -o mode=0750 tmpfs /tmp
    top=$(mktemp -d -p /tmp)
    chmod 750 "$top" && cd "$top"
    mkdir -m 770 open && mkdir -m 1770 sticky && mkdir -m 750 readable && mkdir -m 710 passable
    mkdir -m 700 closed && mkdir -m 770 closed/inner && touch closed/file && chmod 660 closed/file
    touch file passable/file && chmod 660 file passable/file && mkfifo -m 660 fifo
    ln -s / link && mkdir -m 700 sockets
    python3 -c "import socket, sys
for path in sys.argv[1:]: socket.socket(socket.AF_UNIX).bind(path)" open.sock sockets/closed.sock
    chmod 770 open.sock sockets/closed.sock
    python3 -c "$1" --group "$top" | sed "s|$top|TOP|" | LC_ALL=C sort
    echo "status ${PIPESTATUS[0]}"
    # Watching, an entry made after the first look is seen too.
    python3 -c "$1" --group "$top/passable" "$top/report" & watcher=$!
    for _ in $(seq 100); do [ ! -s "$top/report" ] || break; sleep 0.1; done
    mkdir -m 770 passable/later
    for _ in $(seq 100); do ! grep -q later "$top/report" || break; sleep 0.1; done
    rmdir passable/later
    kill -TERM $watcher && wait $watcher && sed "s|$top|TOP|; s/^/watched /" "$top/report"
' sh "$check") || fail "the check of open entries could not be tried: $planted"
expected="fifo 0660 TOP/fifo
file 0660 TOP/file
file 0660 TOP/passable/file
folder 0770 TOP/open
folder 1770 TOP/sticky
socket 0770 TOP/open.sock
status 1
watched file 0660 TOP/passable/file
watched folder 0770 TOP/passable/later"
[ "$planted" = "$expected" ] ||
    fail "the check of open entries found: $planted; expected: $expected"
echo "ok: the watch names every entry another user could reach and write, and no other"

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
