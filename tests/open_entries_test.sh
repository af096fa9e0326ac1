#!/usr/bin/env bash
# The one check of what another user could reach and write (tests/open_entries.py): its rule on
# planted entries of every kind, watched and looked at once; and the suite's guard, in a ctest
# phase of entries written here, each run through the launcher (scripts/test-home): the private
# cupsd's out folder, the temporary folder and a folder for a moment each opened to a stranger's
# number (54321, through an access list), the server's socket open to all (cupsd makes it 0777)
# once its folder lets that number pass, and (as root) a user or a group left behind each fail their
# entry by name, while the private cupsd as it is passes; and (as root) a run removes the users a
# killed run left, by their mark.
# Everything planted lies below this test's own folder, which no other user may pass: the
# check judges an entry as it would stand if the launcher's folders above let everyone pass.
# Usage: open_entries_test.sh SOURCE_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source_dir=$(realpath "$1")
check=$source_dir/tests/open_entries.py
work=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-open-entries-XXXXXX")
trap 'rm -rf "$work"' EXIT
[ "$(stat -c %a "$work")" = 700 ] || fail "this test's folder $work is not the runner's alone"
command -v setfacl >/dev/null || fail "setfacl is not installed (acl: scripts/install-deps)"

# The rule, on a folder standing for the launcher's: TOP/launcher is --open's, so that its
# folders, 0700 as the launcher makes them, count as letting everyone pass.
top=$work/top
mkdir -m 755 "$top"
mkdir -m 700 "$top/launcher" "$top/launcher/tmp" "$top/launcher/tmp/closed"
(
    cd "$top"
    # Open to a stranger's number through an access list, not to every user: no one can act as
    # a user without an account, and the check judges her as any other.
    mkdir -m 700 open && mkdir -m 1700 sticky && mkdir -m 755 readable && mkdir -m 711 passable
    touch file passable/file readable/mine && chmod 666 file passable/file && mkfifo -m 622 fifo
    ln -s / link && mkdir -m 700 sockets
    python3 -c "import socket, sys
for path in sys.argv[1:]: socket.socket(socket.AF_UNIX).bind(path)" open.sock sockets/closed.sock
    chmod 700 open.sock sockets/closed.sock
    touch group-only && chmod 660 group-only
    # Open to all, in a folder that lets only the stranger pass: open to her.
    mkdir -m 700 passed && touch passed/file && chmod 666 passed/file
    setfacl -m u:54321:x passed
    mkdir -m 700 launcher/tmp/planted launcher/tmp/closed/hidden
    setfacl -m u:54321:rwx open sticky open.sock sockets/closed.sock launcher/tmp/planted \
        launcher/tmp/closed/hidden
    # An access list's named user, a stranger's number: open, unless its mask takes write away.
    touch acl-stranger acl-masked acl-lp && chmod 600 acl-stranger acl-masked acl-lp
    if command -v setfacl >/dev/null; then
        setfacl -m u:54321:rw acl-stranger && setfacl -m u:54321:rw,m::r acl-masked
        ! getent passwd lp >/dev/null || setfacl -m u:lp:rw acl-lp
    fi
    if [ "$(id -u)" = 0 ]; then
        touch stranger-owns && chmod 600 stranger-owns && chown 54321 stranger-owns
    fi
)
expected="fifo 0622 TOP/fifo (any user)
file 0666 TOP/file (any user)
file 0666 TOP/passable/file (any user)
file 0666 TOP/passed/file (user 54321)
folder 0770 TOP/launcher/tmp/planted (user 54321)
folder 0770 TOP/open (user 54321)
folder 1770 TOP/sticky (user 54321)
socket 0770 TOP/open.sock (user 54321)"
if command -v setfacl >/dev/null; then
    expected+=$'\n'"file 0660 TOP/acl-stranger (user 54321)"
fi
if [ "$(id -u)" = 0 ]; then expected+=$'\n'"file 0600 TOP/stranger-owns (user 54321)"; fi
expected=$(LC_ALL=C sort <<<"$expected")
status=0
got=$(python3 "$check" --open "$top/launcher" "$top" | sed "s|$top|TOP|" | LC_ALL=C sort) ||
    status=$?
[ "$status" = 1 ] && [ "$got" = "$expected" ] ||
    fail "one look: status $status, found:
$got
expected:
$expected"
status=0
python3 "$check" "$top/readable" >/dev/null || status=$?
[ "$status" = 0 ] || fail "a folder with nothing open: status $status"
echo "ok: one look names every entry another user could reach and write, and no other"

# Watching: an entry made after the first look is seen, and reported once.
python3 "$check" "$top/passable" "$work/report" 2>"$work/watch.err" &
watcher=$!
for _ in $(seq 500); do [ ! -e "$work/report" ] || break; sleep 0.02; done
[ -e "$work/report" ] || fail "the watch did not start: $(cat "$work/watch.err")"
mkdir -m 700 "$top/passable/later" && setfacl -m u:54321:rwx "$top/passable/later"
for _ in $(seq 500); do ! grep -q later "$work/report" || break; sleep 0.02; done
rmdir "$top/passable/later"
kill -TERM "$watcher" && wait "$watcher" || fail "the watch ended with status $?"
[ "$(sed "s|$top|TOP|" "$work/report")" = "file 0666 TOP/passable/file (any user)
folder 0770 TOP/passable/later (user 54321)" ] || fail "the watch reported: $(cat "$work/report")"
echo "ok: the watch sees what is made after its first look"

# The guard of the suite: a phase of entries "name|commands", each through the launcher in this
# test's temporary folder, beside this test's own folder (so that the server's socket path fits).
launcher=$source_dir/scripts/test-home
mkdir -m 700 "$work/phase"
cupsd="source_dir='$source_dir'
fail() { echo \"FAIL: \$*\" >&2; exit 1; }
. '$source_dir/tests/private_cupsd.sh'
cupsd_make_root g && cupsd_prepare \"\$root\" \"\$source_dir\" && cupsd_start \"\$root\""
entries=(
    "cupsd_as_it_is|$cupsd"
    "cupsd_out_open|$cupsd && setfacl -m u:54321:rwx \"\$root/out\""
    "cupsd_socket_open|$cupsd && setfacl -m u:54321:x \"\$root/run\""
    "temporary_open|setfacl -m u:54321:rwx \"\$TMPDIR\""
    "open_for_a_moment|d=\$(mktemp -d) && setfacl -m u:54321:rwx \"\$d\" && sleep 0.5 && rmdir \"\$d\""
)
named=(
    "cupsd_out_open|folder 0[0-7]* .*/corvalith-g-[^/]*/out (user 54321)"
    "cupsd_socket_open|socket 0777 .*/corvalith-g-[^/]*/run/cups.sock (user 54321)"
    "temporary_open|folder 0770 .*/corvalith-test-[^/]*/tmp (user 54321)"
    "open_for_a_moment|folder 0770 .*/tmp/tmp\.[[:alnum:]]* (user 54321)"
)
if [ "$(id -u)" = 0 ] && command -v useradd >/dev/null; then
    left=cvl-$$ group=cvr-$$
    entries+=("user_left|$cupsd && cupsd_add_user $left && cupsd_users=()"
        "group_left|$cupsd && cupsd_add_user $group && cupsd_users=() &&
            test_on_machine userdel $group &&
            { getent group $group >/dev/null || test_on_machine groupadd $group; }")
    named+=("user_left|the test left these local users, each with its own group; removed now: $left"
        "group_left|the test left these local groups; removed now: $group")

    # A run killed mid-way leaves its user; the next run that makes one removes it, known by its
    # mark, and no user of the same kind of name without the mark.
    users="source_dir='$source_dir'
fail() { echo \"FAIL: \$*\" >&2; exit 1; }
. '$source_dir/tests/private_cupsd.sh'"
    killed=cvk-$$ unmarked=cvu-$$
    . "$source_dir/scripts/test-runs"
    test_on_machine useradd --no-create-home --shell /usr/sbin/nologin --user-group "$unmarked"
    trap 'test_on_machine userdel "$unmarked" 2>/dev/null || true; rm -rf "$work"' EXIT
    launch() { exec env -u CORVALITH_TEST_HOME "$launcher" bash -c "$users; $1"; }
    launch "cupsd_add_user $killed && exec sleep 300" &
    run=$!
    for _ in $(seq 500); do ! sleeper=$(pgrep -P "$run" -fx 'sleep 300') || break; sleep 0.02; done
    [ -n "$sleeper" ] || fail "no user made under the launcher $run"
    kill -KILL "$run" "$sleeper"
    wait "$run" 2>/dev/null || true
    getent passwd "$killed" >/dev/null || fail "the killed run's user $killed is gone already"
    (launch "cupsd_add_user cvn-$$ && cupsd_remove_users") ||
        fail "a run after the killed one failed"
    ! getent passwd "$killed" >/dev/null || fail "the next run left the killed run's user $killed"
    ! getent group "$killed" >/dev/null || fail "the next run left the killed run's group $killed"
    getent passwd "$unmarked" >/dev/null || fail "the next run removed the unmarked user $unmarked"
    test_on_machine userdel "$unmarked"
    echo "ok: a run removes the users a killed run left, by their mark only"
fi
for entry in "${entries[@]}"; do
    printf 'add_test([==[%s]==] bash [==[%s]==] bash -c [==[%s]==])\n' "${entry%%|*}" "$launcher" \
        "set -e; ${entry#*|}" >>"$work/phase/CTestTestfile.cmake"
done
status=0
before=$(ls -A "${TMPDIR:-/tmp}")
out=$(cd "$work/phase" &&
    env -u CORVALITH_TEST_HOME ctest --output-on-failure -j "${#entries[@]}" 2>&1) || status=$?
failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([a-z_]*\) (Failed)$/\1/p' <<<"$out" | sort | xargs)
want=$(for entry in "${named[@]}"; do echo "${entry%%|*}"; done | sort | xargs)
[ "$status" != 0 ] && [ "$failed" = "$want" ] ||
    fail "the guard's phase: status $status, failed '$failed', want '$want': $out"
for entry in "${named[@]}"; do
    grep -q "${entry#*|}" <<<"$out" ||
        fail "${entry%%|*}: the failure does not name '${entry#*|}': $out"
done
[ -z "${left:-}" ] || ! getent passwd "$left" >/dev/null || fail "the user $left was left"
[ "$(ls -A "${TMPDIR:-/tmp}")" = "$before" ] || fail "the phase left: $(ls -A "${TMPDIR:-/tmp}")"
echo "ok: each open entry and each user left fails its own test, by name"
echo "open entries: all cases passed"
