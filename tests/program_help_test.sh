#!/usr/bin/env bash
# Every installed program: --help exits 0 with a text that says how to use it and gives an
# example; wrong use exits 2 with one line that says what was wrong and points to --help
# (wolclient ignores arguments it does not know, and takes no wrong use).
#   program_help_test.sh BUILD -- PROGRAM...
# Every program that the install of the build BUILD installs must be among the PROGRAMs (by
# name): the install's list is read from its scripts.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
build=${1:?the build folder}
[ "${2:-}" = -- ] || fail "usage: $0 BUILD -- PROGRAM..."
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The names of the programs the install installs: its executables and scripts, by the name they
# are installed under.
installed=$(find "$build" -name cmake_install.cmake \
    -exec grep -h 'TYPE \(EXECUTABLE\|PROGRAM\)' {} + |
    sed -n -e 's|.* RENAME "\([^"]*\)".*|\1|p' -e 't' -e 's|.* FILES "\([^"]*\)".*|\1|p' |
    sed 's|.*/||' | sort -u)
[ -n "$installed" ] || fail "no installed program found in $build"
given=$(for program in "$@"; do basename "$program"; done | sort -u)
missing=$(comm -23 <(echo "$installed") <(echo "$given"))
[ -z "$missing" ] || fail "installed but not checked here:" $missing

for program in "$@"; do
    name=$(basename "$program")
    for help in --help -h; do
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$help" </dev/null) ||
            fail "$name $help: status $?"
        grep -q "^Usage: $name" <<<"$out" && grep -q '^Example:' <<<"$out" &&
            [ "$(wc -l <<<"$out")" -ge 5 ] || fail "$name $help: no help text: $out"
    done
    if [ "$name" = wolclient ]; then
        echo "ok: wolclient (--help; it ignores every other argument)"
        continue
    fi
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --bogus </dev/null >/dev/null 2>"$work/err"
    rc=$?
    set -e
    [ "$rc" = 2 ] || fail "$name --bogus: status $rc"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -q -- '--help' "$work/err" ||
        fail "$name --bogus: said '$(cat "$work/err")'"
    echo "ok: $name"
done
echo "program help: all passed"
