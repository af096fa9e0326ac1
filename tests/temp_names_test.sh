#!/usr/bin/env bash
# Test, fuzz and benchmark code writes temporary files only under names made by mkstemp, mkdtemp
# or mktemp in the process's own temporary folder: a fixed name in a shared folder lets another
# user plant a link there first (tests/temp_names.py says what counts). The check first shows
# that it finds such names written and lets comments and names a test only shows pass.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source_dir=$(realpath "$1")
check=$source_dir/tests/temp_names.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The samples name the shared folder by a mark, so that no fixed name in it stands in this file.
Share() { sed 's|@SHARED@|/tmp|g'; }

# Each written name on its own: the check must fail on it.
written=(
    'cpp:std::string const& Path() {
    static std::string const path = "@SHARED@/planted-" + std::to_string(getpid()) + ".conf";
    return path;
}
void Fill() { std::ofstream(Path(), std::ios::trunc) << "x"; }'
    'cpp:void Fill() { std::FILE* file = std::fopen("@SHARED@/planted.log", "w"); }'
    'cpp:void Fill() { char folder[] = "@SHARED@/planted-XXXXXX"; mkdtemp(folder); }'
    'cpp:void Fill() { std::ofstream(std::filesystem::temp_directory_path() / "planted.txt"); }'
    'cpp:void Fill() { char const* name = std::tmpnam(nullptr); }'
    'sh:printf x >@SHARED@/planted.log'
    'sh:work=@SHARED@/planted-work'
    'sh:cp job.ps "${TMPDIR:-@SHARED@}/planted.ps"'
    'sh:root=$(mktemp -d "@SHARED@/planted-XXXXXX")'
)
for index in "${!written[@]}"; do
    case=${written[$index]}
    file=$work/written-$index.${case%%:*}
    printf '%s\n' "${case#*:}" | Share >"$file"
    if said=$(python3 "$check" "$file"); then fail "a written name passed: $(Share <<<"${case#*:}")"; fi
    grep -q "^$file:" <<<"$said" || fail "no place named for: ${case#*:}"
done
echo "ok: ${#written[@]} written fixed or shared names fail the check"

# Comments and names only shown or compared pass.
Share >"$work/shown.cpp" <<'EOF'
// The server's folder @SHARED@/corvalith-NAME-* goes when the test ends.
/* A file such as @SHARED@/x.conf is never written. */
void Show() {
    EXPECT_FALSE(dialogs.confirmReplace(dialog, "@SHARED@/a.pdcfg"));
    EXPECT_EQ(text, "„@SHARED@/a.pdcfg“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?");
    EXPECT_FALSE(stream.Open("@SHARED@"));
    std::string const path = TvTestTempDir("x").Write("a.conf", "y");
}
EOF
Share >"$work/shown.sh" <<'EOF'
# Makes the server's folder @SHARED@/corvalith-NAME-* and removes it.
echo "the job went to @SHARED@/job.prn"
grep -q @SHARED@/job.prn "$work/log" || fail "no @SHARED@/job.prn in the log"
root=$(mktemp -d "${TMPDIR:-@SHARED@}/corvalith-x-XXXXXX")
cat >"$root/file" <<'END'
>@SHARED@/inside-a-here-document
END
EOF
python3 "$check" "$work/shown.cpp" "$work/shown.sh" || fail "comments or shown names failed"
echo "ok: comments and shown names pass"

cd "$source_dir"
mapfile -t files < <(git ls-files -- '*_test.cpp' '*_test*.h' '*test_support*' '*test_util*' \
    '*test_server*' '*/testing/*' 'fuzz/*' 'tests/*' 'bench/*' 'scripts/*' 2>/dev/null |
    grep -v '^tests/temp_names' ||
    find . -path ./build -prune -o -path './tests/temp_names*' -prune -o -type f \
        \( -name '*test*' -o -path '*/testing/*' -o -path './fuzz/*' -o -path './tests/*' \
        -o -path './bench/*' -o -path './scripts/*' \) -print)
[ "${#files[@]}" -gt 100 ] || fail "only ${#files[@]} files to check"
python3 "$check" "${files[@]}" || fail "temporary names above; use mkstemp, mkdtemp or mktemp"
echo "no fixed temporary names in ${#files[@]} files"
