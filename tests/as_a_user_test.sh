#!/usr/bin/env bash
# A test phase under scripts/as-a-user, on folders of this test's own standing for the machine's:
# a test that writes one of them, makes one that is absent, or writes the prepared home, fails
# itself under its own name while the others pass; another process's changes to them during the
# phase fail nothing; what a test leaves in /tmp fails the phase, named. The phases are ctest
# runs of entries written here.
# Usage: as_a_user_test.sh SOURCE_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
as_a_user=$(realpath "$1")/scripts/as-a-user
if [ "$(id -u)" != 0 ] || ! unshare --mount true 2>/dev/null; then
    echo "SKIP: as-a-user makes the machine's folders read-only in a mount namespace: needs root"
    exit 77
fi
work=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/corvalith-as-a-user-XXXXXX")")
trap 'rm -rf "$work"' EXIT
machine=("$work/machine/cups" "$work/machine/cache")
mkdir -p "${machine[@]}" "$work/sync" "$work/phase"
echo 'queue' >"$work/machine/cups/printers.conf"
export CORVALITH_MACHINE_FOLDERS="${machine[*]}"

# Runs the entries given as "name|command" in a phase: its status and output in status and out.
# The phase's scripts, working folder and user's folder are this test's, or those phase_in
# names.
phase() { phase_in "$as_a_user" "$work/phase" "$work/user" "$@"; }
phase_in() {
    local script=$1 folder=$2 user=$3 entry
    shift 3
    : >"$folder/CTestTestfile.cmake"
    for entry in "$@"; do
        printf 'add_test([==[%s]==] bash -c [==[%s]==])\n' "${entry%%|*}" "${entry#*|}" \
            >>"$folder/CTestTestfile.cmake"
    done
    status=0
    out=$(cd "$folder" && bash "$script" "$user" ctest --output-on-failure 2>&1) || status=$?
}
failed() { sed -n 's/^[[:space:]]*[0-9]* - \([a-z_]*\) (Failed)$/\1/p' <<<"$out" | sort | xargs; }

# Each test that writes, by name; the one beside it passes.
writes=(
    "writes_machine|echo planted >'$work/machine/cups/printers.conf'"
    "makes_in_machine|touch '$work/machine/cache/planted.data'"
    "writes_home|touch '$work/user/home/.cups/planted'"
)
for write in "${writes[@]}"; do
    phase "$write" "keeps_to_itself|rm \"\$(mktemp)\""
    [ "$status" != 0 ] && [ "$(failed)" = "${write%%|*}" ] ||
        fail "${write%%|*}: status $status, failed '$(failed)': $out"
    grep -q 'Read-only file system' <<<"$out" || fail "${write%%|*}: no refused write: $out"
done
[ "$(cat "$work/machine/cups/printers.conf")" = queue ] || fail "printers.conf was written"
[ ! -e "$work/machine/cache/planted.data" ] || fail "planted.data was made"

# Nor does a test make a machine's folder that is absent when the phase starts, by its name: one
# in a /run of this test's own (a mount namespace), as the machine's runtime folder of a CUPS
# that never ran.
absent_folder() {
    local absent=/run/corvalith-absent-$$
    mount -t tmpfs -o mode=0755 corvalith-run /run
    export CORVALITH_MACHINE_FOLDERS="$CORVALITH_MACHINE_FOLDERS $absent/cups"
    phase "makes_absent|mkdir -p '$absent/cups' && echo queue >'$absent/cups/printcap'" \
        "keeps_to_itself|rm \"\$(mktemp)\""
    [ "$status" != 0 ] && [ "$(failed)" = makes_absent ] ||
        fail "makes_absent: status $status, failed '$(failed)': $out"
    grep -q 'Read-only file system' <<<"$out" || fail "makes_absent: no refused write: $out"
    [ ! -e "$absent" ] || fail "$absent was made"
}
export -f absent_folder phase phase_in failed fail
export as_a_user work
unshare --mount --propagation private bash -euo pipefail -c absent_folder || exit 1

# The machine's own changes while a test runs, which waits for them.
{
    phase "waits|touch '$work/sync/started'
    until [ -e '$work/machine/cups/ppd' ]; do sleep 0.1; done
    [ -e '$work/machine/cups/ppd/queue.ppd' ]"
    echo "$status $out" >"$work/status"
} &
waiter=$!
until [ -e "$work/sync/started" ]; do sleep 0.1; done
mkdir "$work/machine/cups/ppd.new"
echo '*PPD-Adobe: "4.3"' >"$work/machine/cups/ppd.new/queue.ppd"
echo 'queue changed' >"$work/machine/cups/printers.conf"
touch "$work/machine/cache/queue.data"
mv "$work/machine/cups/ppd.new" "$work/machine/cups/ppd"
wait "$waiter"
[ "$(head -c 2 "$work/status")" = "0 " ] ||
    fail "the machine's own changes failed the phase: $(cat "$work/status")"

# What a test leaves in /tmp, even under a name of mkstemp's, fails the phase; it stays in the
# phase's own /tmp.
phase "leaves|mktemp /tmp/corvalith-left-XXXXXX >'$work/sync/left'"
left=$(cat "$work/sync/left")
[ "$status" = 1 ] && grep -qx "$left" <<<"$out" && [ "$(failed)" = "" ] ||
    fail "a name left in /tmp: status $status: $out"
[ ! -e "$left" ] || { rm -f "$left"; fail "the phase's /tmp was the machine's: $left"; }
# A clone below /tmp, at its top and in a folder below, with TMPDIR unset and set elsewhere: the
# phase runs the clone's own scripts, in its build folder, and what they make there stays. The
# clones lie in a /tmp of this test's own (a mount namespace, where this test's folder is bound
# back), so that nothing of them is ever in the machine's.
# The script under test is taken there too: the source tree may lie below /tmp as well.
mkdir -m 700 "$work/elsewhere"
cp "$as_a_user" "$work/as-a-user"
clones() {
    local clones clone temporary made
    clones=$(mktemp -d -p /tmp corvalith-clones-XXXXXX)
    for clone in "$clones" "$clones/below/clone"; do
        mkdir -p "$clone/scripts" "$clone/build"
        cp "$work/as-a-user" "$clone/scripts/"
        printf 'echo "the clone'"'"'s script in $PWD" >made\n' >"$clone/scripts/probe"
        for temporary in "" "$work/elsewhere"; do
            rm -f "$clone/build/made"
            if [ -n "$temporary" ]; then export TMPDIR=$temporary; else unset TMPDIR; fi
            phase_in "$clone/scripts/as-a-user" "$clone/build" \
                "$clone/build/user-home" "probe|bash '$clone/scripts/probe'"
            made=$(cat "$clone/build/made" 2>/dev/null || true)
            [ "$status" = 0 ] && [ "$made" = "the clone's script in $clone/build" ] ||
                fail "a clone in $clone, TMPDIR '${temporary:-unset}': status $status: $out"
        done
    done
}
export -f clones
unshare --mount --propagation private bash -euo pipefail -c '
    exec 9<"$work"
    mount -t tmpfs -o mode=0755 corvalith-clones /tmp
    mkdir -p "$work" && mount --no-canonicalize --bind /proc/self/fd/9 "$work"
    exec 9<&-
    clones' || exit 1
echo "as-a-user: all cases passed"
