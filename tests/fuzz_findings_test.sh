#!/usr/bin/env bash
# scripts/run-fuzzers on a target with a planted fault: a leak and a crash each fail the run, the
# input that found it stays under the build folder (fuzz-findings/<target>/, the run's log
# beside it), and the failure names that input and a command that replays the fault from it; a
# block lost once, which only the end of the run finds, keeps the run's new inputs, which replay
# it with the seeds; a target with nothing planted passes and leaves no findings. The targets run
# with the build's test environment, as its tests do, and their replay commands name it.
# Usage: fuzz_findings_test.sh SOURCE_DIR PLANTED_TARGET
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source_dir=$(realpath "$1")
planted=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build
mkdir -p "$build/fuzz" "$work/corpus/fuzz_planted"
ln -s "$planted" "$build/fuzz/fuzz_planted"
# The build's test environment (cmake/TestEnvironment.cmake writes a real one).
: >"$build/test-environment"
launcher="$source_dir/scripts/test-home --environment $build/test-environment"
printf 'seed' >"$work/corpus/fuzz_planted/seed"

# Runs the fuzzers of the build with fault $1 planted, each in a launcher of its own as `make fuzz`
# runs them (inside this test's folder a launcher would run them as they are); the output goes
# to $work/out.
fuzz() {
    env -u CORVALITH_TEST_HOME CORVALITH_PLANTED_FAULT="$1" FUZZ_SECONDS=2 FUZZ_JOBS=1 \
        FUZZ_CORPORA="$work/corpus" bash "$source_dir/scripts/run-fuzzers" "$build" \
        >"$work/out" 2>&1
}

# fault, what its replay reports
faults=(
    "leak|ERROR: LeakSanitizer: detected memory leaks"
    "crash|ERROR: libFuzzer: deadly signal"
)
for row in "${faults[@]}"; do
    fault=${row%%|*} report=${row#*|}
    rm -rf "$build/fuzz-findings"
    ! fuzz "$fault" || fail "$fault: the run passed"
    grep -q "^fuzz target fuzz_planted failed; its whole log: $build/fuzz-findings/fuzz_planted.log$" \
        "$work/out" || fail "$fault: the failure does not name the log: $(cat "$work/out")"
    grep -qF "$report" "$build/fuzz-findings/fuzz_planted.log" || fail "$fault: the log lacks '$report'"
    input=$(sed -n 's/^the input is kept in \(.*\); it replays with$/\1/p' "$work/out")
    [ -n "$input" ] || fail "$fault: the failure names no input: $(cat "$work/out")"
    [[ $input == "$build/fuzz-findings/fuzz_planted/$fault-"* ]] || fail "$fault: input at $input"
    [ -f "$input" ] || fail "$fault: the named input $input is not there"
    replay=$(grep -A1 '; it replays with$' "$work/out" | tail -1)
    [ "$replay" = " $launcher $build/fuzz/fuzz_planted $input" ] ||
        fail "$fault: the replay command is '$replay'"
    # The command as the failure gives it, quoted for the shell.
    ! CORVALITH_PLANTED_FAULT=$fault eval "$replay" >"$work/replay" 2>&1 ||
        fail "$fault: the replay passed"
    grep -qF "$report" "$work/replay" || fail "$fault: the replay does not report '$report'"
    [ -z "$(find "$build/fuzz-findings" -perm /022)" ] || fail "$fault: findings open to others"
    ! grep -q 'found at the end of the run' "$work/out" || fail "$fault: told as found at the end"
done

rm -rf "$build/fuzz-findings"
! fuzz leak-once || fail "leak-once: the run passed"
run=$build/fuzz-findings/fuzz_planted/run
[ -n "$(ls -A "$run" 2>/dev/null)" ] || fail "leak-once: the run's inputs are not kept in $run"
replay=$(grep -A1 '; with the seeds they replay it with$' "$work/out" | tail -1)
expected=" $launcher $build/fuzz/fuzz_planted -runs=0 $run"
[ "$replay" = "$expected $work/corpus/fuzz_planted" ] ||
    fail "leak-once: the run's replay command is '$replay'"
! CORVALITH_PLANTED_FAULT=leak-once eval "$replay" >"$work/replay" 2>&1 ||
    fail "leak-once: the replay passed"
grep -qF "ERROR: LeakSanitizer: detected memory leaks" "$work/replay" ||
    fail "leak-once: the replay does not report the leak"
[ -z "$(find "$build/fuzz-findings" -perm /022)" ] || fail "leak-once: findings open to others"

# The fault planted through the build's test environment alone.
rm -rf "$build/fuzz-findings"
printf 'CORVALITH_PLANTED_FAULT=crash\n' >>"$build/test-environment"
! fuzz "" || fail "the build's test environment does not reach the target"
grep -qF "ERROR: libFuzzer: deadly signal" "$build/fuzz-findings/fuzz_planted.log" ||
    fail "the environment's planted crash is not what failed the run"
sed -i '/^CORVALITH_PLANTED_FAULT=/d' "$build/test-environment"

rm -rf "$build/fuzz-findings"
fuzz none || fail "nothing planted: the run failed: $(cat "$work/out")"
grep -q '^1 fuzz targets ran clean$' "$work/out" || fail "nothing planted: $(cat "$work/out")"
[ -z "$(ls -A "$build/fuzz-findings" 2>/dev/null)" ] || fail "a clean run left findings"
echo "ok: a leak and a crash keep their input under the build folder, named with its replay;" \
    "a leak found at the run's end keeps the run's inputs; targets run in the build's test environment"
