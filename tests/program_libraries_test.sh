#!/usr/bin/env bash
# The command-line programs link no GUI library and no device library: neither wxWidgets, GTK nor
# X11, nor Net-SNMP, which only the settings application calls. Each program's libraries are read
# with ldd, which lists those of its libraries too.
#   program_libraries_test.sh GUI-PROGRAM -- PROGRAM...
# GUI-PROGRAM, the settings window, must be found linking wxWidgets and GTK: the check's turned
# case, run where it checks.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

# A family of libraries a command-line program may not link, and the pattern of its file names.
families=(
    "wxWidgets" '^libwx_'
    "GTK" '^lib(gtk|gdk)-'
    "X11" '^lib(X11|xcb)[.-]'
    "Net-SNMP" '^libnetsnmp'
)

# The families that program $1 links, one "FAMILY: LIBRARY" line each.
forbidden_links() {
    local libraries i
    libraries=$(ldd "$1" | awk '{ print $1 }' | sed 's|.*/||') ||
        fail "ldd cannot read $1"
    for ((i = 0; i < ${#families[@]}; i += 2)); do
        grep -E "${families[i + 1]}" <<<"$libraries" | sed "s/^/${families[i]}: /" || true
    done
}

gui=${1:?the settings window program}
[ "${2:-}" = -- ] || fail "usage: $0 GUI-PROGRAM -- PROGRAM..."
shift 2
found=$(forbidden_links "$gui")
for family in wxWidgets GTK; do
    grep -q "^$family: " <<<"$found" ||
        fail "the check finds no $family in $(basename "$gui"), which links it: $found"
done
echo "ok: the check finds wxWidgets and GTK in $(basename "$gui")"

status=0
for program in "$@"; do
    name=$(basename "$program")
    found=$(forbidden_links "$program")
    if [ -n "$found" ]; then
        echo "FAIL: $name links what it does not call:" >&2
        sed 's/^/  /' <<<"$found" >&2
        status=1
    else
        echo "ok: $name links no GUI or device library"
    fi
done
[ "$status" = 0 ] || exit 1
echo "program libraries: all passed"
