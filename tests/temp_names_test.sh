#!/usr/bin/env bash
# Test and fuzz code writes temporary files only under names made by mkstemp, mkdtemp or
# mktemp: a fixed name in a shared folder lets another user plant a link there first.
set -euo pipefail
source_dir=$(realpath "$1")
cd "$source_dir"
mapfile -t files < <(git ls-files -- '*_test.cpp' '*_test*.h' '*test_support*.h' '*test_util*.h' \
    '*test_server*.h' 'fuzz/*' 'tests/*' 'bench/*' 'scripts/*' 2>/dev/null ||
    find . -path ./build -prune -o -type f \( -name '*_test*' -o -path './fuzz/*' \
        -o -path './tests/*' -o -path './bench/*' -o -path './scripts/*' \) -print)
files=("${files[@]/tests\/temp_names_test.sh/}")
# A /tmp name must end in the X run of a template, and so must a name made in the temporary
# folder; tmpnam and tempnam guess names.
found=0
if grep -nHoE '/tmp/[^"'\'' )]*|\<(tmpnam|tempnam)\(' -- "${files[@]}" 2>/dev/null |
    grep -vE 'XXXXXX$'; then
    found=1
fi
if grep -nH 'temp_directory_path()' -- "${files[@]}" 2>/dev/null | grep -v 'XXXXXX'; then
    found=1
fi
[ "$found" = 0 ] || { echo "FAIL: fixed temporary names above; use mkstemp, mkdtemp or mktemp"; exit 1; }
echo "no fixed temporary names in ${#files[@]} files"
