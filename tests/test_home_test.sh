#!/usr/bin/env bash
# The launcher of every test process (scripts/test-home): it gives each run a folder of its own,
# the runner's alone, in the caller's temporary folder, names every variable there and the build's
# lines after them, removes it at the end, runs a command already inside one as it is, stops at
# a line of an environment file that is not VARIABLE=VALUE, fails a command that made something
# there that another user could reach and write, even for a moment, and removes the folder a
# launcher killed mid-way left, known by its mark. With a test program, that one run directly,
# not by ctest, comes back through the launcher and leaves the caller's home as it was.
# What the runs here plant open lies in this test's own folder, which no other user may pass.
# Usage: test_home_test.sh SOURCE_DIR BUILD_DIR [TEST_PROGRAM]
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v setfacl >/dev/null || fail "setfacl is not installed (acl: scripts/install-deps)"
launcher=$1/scripts/test-home
environment=$2/test-environment
work=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-test-home-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/tmp"
# The runs below are this test's own, made in its folder, not nested in the one it runs in.
export TMPDIR=$work/tmp
unset CORVALITH_TEST_HOME

# Each variable of the run, its folder written "{}", then the modes and owners of its folder's
# entries and whether the folder is still there afterwards.
report() {
    "$launcher" --environment "$environment" bash -c '
        for name in CORVALITH_TEST_FOLDER_MODE HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
            XDG_RUNTIME_DIR TMPDIR CORVALITH_SYSTEM_CONFIG_DIR DBUS_SESSION_BUS_ADDRESS \
            CUPS_SERVER; do
            echo "$name=${!name//$CORVALITH_TEST_HOME/\{\}}"
        done
        echo "folder in the caller'"'"'s: ${CORVALITH_TEST_HOME%/corvalith-test-??????}"
        cd "$CORVALITH_TEST_HOME" && find . -printf "%m %u %p\n" | sort
        echo "$CORVALITH_TEST_HOME" >"'"$work"'/folder"'
    [ ! -e "$(cat "$work/folder")" ] || echo "left behind: $(cat "$work/folder")"
}
expected="CORVALITH_TEST_FOLDER_MODE=0700
HOME={}/home
XDG_CONFIG_HOME={}/config
XDG_DATA_HOME={}/data
XDG_CACHE_HOME={}/cache
XDG_RUNTIME_DIR={}/runtime
TMPDIR={}/tmp
CORVALITH_SYSTEM_CONFIG_DIR={}/system
DBUS_SESSION_BUS_ADDRESS=unix:path={}/runtime/bus
CUPS_SERVER={}/runtime/no-cupsd.sock
folder in the caller's: $work/tmp
$({
    for entry in . ./.run ./cache ./config ./data ./home ./runtime ./system ./tmp; do
        echo "700 $(id -un) $entry"
    done
    for entry in ./.run/launcher ./.run/open-entries ./.run/open-entries.err; do
        echo "600 $(id -un) $entry"
    done
} | sort)"
[ "$(report)" = "$expected" ] || fail "a run's folder: $(diff <(echo "$expected") <(report))"
first=$(cat "$work/folder")
report >/dev/null
[ "$(cat "$work/folder")" != "$first" ] || fail "two runs shared the folder $first"

# The build's lines come after the launcher's own, each as the file has it.
while IFS= read -r line; do
    case $line in '' | '#'*) continue ;; esac
    name=${line%%=*}
    got=$("$launcher" --environment "$environment" printenv "$name") || true
    [ "$got" = "${line#*=}" ] || fail "$name is '$got', the build's test-environment '${line#*=}'"
done <"$environment"

# Inside a run's folder a command runs as it is.
nested=$("$launcher" bash -c 'echo "$CORVALITH_TEST_HOME $HOME"
    "$0" bash -c "echo \"\$CORVALITH_TEST_HOME \$HOME\""' "$launcher")
[ "$(sed -n 1p <<<"$nested")" = "$(sed -n 2p <<<"$nested")" ] || fail "a nested run moved: $nested"

# A line that is not VARIABLE=VALUE: status 2, the line named, the command not run.
printf 'CORVALITH_A=1\nexport CORVALITH_B=2\n' >"$work/broken"
status=0
out=$("$launcher" --environment "$work/broken" touch "$work/ran" 2>&1) || status=$?
[ "$status" = 2 ] && [ ! -e "$work/ran" ] &&
    [ "$out" = "test-home: $work/broken:2 is not VARIABLE=VALUE: export CORVALITH_B=2" ] ||
    fail "a broken environment file: status $status, '$out'"

# By a name relative to its folder: the path, deep in a user's temporary folder, may be longer
# than a socket's address takes.
bind_socket() {
    (cd "$(dirname "$1")" &&
        python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "${1##*/}")
}
export -f bind_socket
# What a command makes: its status, then the entries the launcher names as open, and to whom.
# Open to a stranger's number through an access list, not to every user: no one can act as a user
# without an account, and the launcher judges her as any other.
# Each case is two items: the command, then "status|the entries the launcher names".
to_stranger() { setfacl -m u:54321:rwx "$@"; }
export -f to_stranger
cases=(
    'chmod 700 "$(mktemp -d)" && chmod 750 "$(mktemp -d)" && touch ~/f && ln -s / ~/l' '0|'
    'exit 3' '3|'
    'mkdir -m 700 "$TMPDIR/open" && to_stranger "$TMPDIR/open"'
    '1|folder 0770 {}/tmp/open (user 54321)'
    'mkdir -m 1700 ~/shared && to_stranger ~/shared'
    '1|folder 1770 {}/home/shared (user 54321)'
    'f=$XDG_CONFIG_HOME/file; touch "$f" && chmod 666 "$f"; exit 4'
    '4|file 0666 {}/config/file (any user)'
    's=$XDG_RUNTIME_DIR/s.sock; bind_socket "$s" && chmod 700 "$s" && to_stranger "$s"'
    '1|socket 0770 {}/runtime/s.sock (user 54321)'
    'd=$(mktemp -d) && to_stranger "$d" && sleep 0.5 && rmdir "$d"'
    '1|folder 0770 {}/tmp/tmp.X (user 54321)'
    'd=$(mktemp -d) && mkdir -m 700 "$d/inner" && to_stranger "$d/inner"' '0|'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    command=${cases[i]}
    IFS='|' read -r want named <<<"${cases[i + 1]}"
    status=0
    out=$("$launcher" bash -c "echo \"\$CORVALITH_TEST_HOME\" >'$work/folder'
        $command" 2>&1) || status=$?
    folder=$(cat "$work/folder")
    got=$(sed -n "s|^  \([a-z]* [0-7]*\) $folder\(.* ([a-z0-9 ]*)\)$|\1 {}\2|p" <<<"$out" |
        sed 's|/tmp\.[[:alnum:]]* (|/tmp.X (|')
    [ "$status" = "$want" ] && [ "$got" = "$named" ] ||
        fail "command '$command': status $status (want $want), named '$got' (want '$named'): $out"
    [ -z "$named" ] || grep -q '^FAIL: test-home: another user could reach and write' <<<"$out" ||
        fail "command '$command': no verdict in '$out'"
    [ ! -e "$folder" ] || fail "command '$command' left $folder"
done

# What a run killed with all its processes (a lost machine) left, its folder, the next launcher
# removes by its mark, and no folder of the same name without one.
. "$1/scripts/test-runs"
sleep 300 &
gone=$!
run=$(test_run_of "$gone") || fail "no run of process $gone"
kill -KILL "$gone"
wait "$gone" 2>/dev/null || true
left=$work/tmp/corvalith-test-killed
mkdir -m 700 "$left" "$left/.run" "$work/tmp/corvalith-test-nomark"
echo "$run" >"$left/.run/launcher"
"$launcher" true
[ ! -e "$left" ] || fail "the next launcher left the killed run's folder $left"
[ -d "$work/tmp/corvalith-test-nomark" ] || fail "the next launcher removed a folder without a mark"
rmdir "$work/tmp/corvalith-test-nomark"
# A launcher killed as ctest kills an entry past its time-out (SIGKILL) ends its command and
# leaves no folder; one sent SIGTERM hands it on and ends with the command's status.
"$launcher" bash -c 'echo "$CORVALITH_TEST_HOME $$" >"$0.tmp" && mv "$0.tmp" "$0"
    exec sleep 600' "$work/killed" &
launched=$!
until [ -e "$work/killed" ]; do sleep 0.1; done
read -r folder command <"$work/killed"
kill -KILL "$launched"
wait "$launched" 2>/dev/null || true
for _ in {1..100}; do
    { [ -e "$folder" ] || kill -0 "$command" 2>/dev/null; } || break
    sleep 0.1
done
[ ! -e "$folder" ] || fail "a launcher killed by SIGKILL left $folder"
! kill -0 "$command" 2>/dev/null || fail "a launcher killed by SIGKILL left its command running"
"$launcher" bash -c 'trap "exit 5" TERM; touch "$0"; while :; do sleep 0.1; done' \
    "$work/started" &
launched=$!
until [ -e "$work/started" ]; do sleep 0.1; done
kill -TERM "$launched"
status=0
wait "$launched" || status=$?
[ "$status" = 5 ] || fail "a launcher sent SIGTERM: status $status, not its command's 5"
# ctest's own kill of an entry past its time-out reaches the launcher's children as well; once
# the file that scripts/as-a-user hands the launchers is free, nothing of the entry is left.
mkdir -m 700 "$work/ctest" "$work/ctest/tmp"
hang="echo \\\$\\\$ >$work/ctest/pid; exec sleep 600"
printf '%s\n' "add_test(hangs $launcher bash -c \"$hang\")" \
    'set_tests_properties(hangs PROPERTIES TIMEOUT 2)' >"$work/ctest/CTestTestfile.cmake"
: >"$work/launchers"
(cd "$work/ctest" && TMPDIR=$work/ctest/tmp CORVALITH_TEST_LAUNCHERS=$work/launchers ctest) \
    >"$work/ctest/out" 2>&1 && fail "an entry past its time-out passed: $(cat "$work/ctest/out")"
flock -w 30 "$work/launchers" true || fail "the launcher killed by ctest held its file for 30 s"
left=$(find "$work/ctest/tmp" -mindepth 1)
[ -z "$left" ] || fail "an entry that ctest killed left $left"
hung=$(cat "$work/ctest/pid") || fail "the entry did not start: $(cat "$work/ctest/out")"
[[ $(ps -o stat= -p "$hung") != [^Z]* ]] ||
    fail "an entry that ctest killed left its command running"
if [ $# -gt 2 ]; then
    mkdir -m 700 "$work/user"
    status=0
    out=$(env -u CORVALITH_TEST_CASES_OF HOME="$work/user" XDG_CONFIG_HOME="$work/user/.config" \
        XDG_DATA_HOME="$work/user/.local/share" "$3" --gtest_shuffle 2>&1) || status=$?
    [ "$status" = 0 ] && grep -q '^\[  PASSED  \] ' <<<"$out" ||
        fail "$3 run directly: status $status: $out"
    left=$(find "$work/user" "$work/tmp" -mindepth 1)
    [ -z "$left" ] || fail "$3 run directly left: $left"
fi
echo "test-home: all cases passed"
