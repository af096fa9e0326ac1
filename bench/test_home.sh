# Sourced by each benchmark script once it has set $build: a script started by hand runs again
# through the build's test launcher (scripts/test-home with the build's test-environment), as
# ctest runs it, so that it reads nothing of an installed driver and writes only in a folder of
# its own; every file the programs need the script makes itself.
[ -n "${CORVALITH_TEST_HOME:-}" ] ||
    exec "$build/test-home" --environment "$build/test-environment" bash "$0" "$@"
