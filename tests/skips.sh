# Sourced by the shell tests: a case that cannot run here is told as skipped, never as passed.
# skip_case says why on a "SKIP:" line; end_cases then exits 77, which ctest counts as a skip
# (SKIP_RETURN_CODE), naming every skipped case, or says that all cases passed.
skipped_cases=()

skip_case() {
    echo "SKIP: $1"
    skipped_cases+=("$1")
}

end_cases() {
    if [ ${#skipped_cases[@]} -gt 0 ]; then
        local joined
        joined=$(printf '; %s' "${skipped_cases[@]}")
        echo "$1: ${#skipped_cases[@]} case(s) skipped, the others passed: ${joined:2}"
        exit 77
    fi
    echo "$1: all cases passed"
}
