#!/usr/bin/env bash
# Every installed program: --help exits 0 with a text that says how to use it and gives an
# example; wrong use exits 2 with one line that says what was wrong and points to --help
# (wolclient ignores arguments it does not know, and takes no wrong use).
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for program in "$@"; do
    name=$(basename "$program")
    for help in --help -h; do
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$help" </dev/null) ||
            fail "$name $help: status $?"
        grep -q "^Usage: $name" <<<"$out" && grep -q '^Example:' <<<"$out" &&
            [ "$(wc -l <<<"$out")" -ge 5 ] || fail "$name $help: no help text: $out"
    done
    [ "$name" = wolclient ] && continue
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
