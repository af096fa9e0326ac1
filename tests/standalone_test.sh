#!/usr/bin/env bash
# Tests never read the machine's installed driver: in a mount namespace of its own, a driver's
# configuration is planted under every compiled-in path (the shipped passwords, keys, a broken
# PPD, a settings program and extension that fail), and the test programs given, each run
# directly in shuffled order, still pass with ctest's environment alone.
# Usage: standalone_test.sh SOURCE_DIR VARIABLE=COMPILED_PATH... -- PROGRAM...
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source_dir=$1
shift
overrides=()
while [ "$1" != -- ]; do overrides+=("$1"); shift; done
shift

if [ "${CORVALITH_PLANTED:-}" != 1 ]; then
    if [ "$(id -u)" != 0 ] || ! unshare --mount true 2>/dev/null; then
        echo "SKIP: planting under the compiled-in paths needs root (a mount namespace)"
        exit 77
    fi
    CORVALITH_PLANTED=1 exec unshare --mount --propagation private bash "$0" "$source_dir" \
        "${overrides[@]}" -- "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-planted-XXXXXX")
trap 'rm -rf "$work"' EXIT
# Every compiled-in path becomes writable in this namespace only.
. "$source_dir/tests/mount_overlay.sh"
is_folder() { case $1 in CORVALITH_SYSTEM_CONFIG_DIR | CORVALITH_PPD_DIR) true ;; *) false ;; esac; }
folders=()
for pair in "${overrides[@]}"; do
    if is_folder "${pair%%=*}"; then folders+=("${pair#*=}"); else folders+=("$(dirname "${pair#*=}")"); fi
done
overlay_folders "$work" "${folders[@]}"

openssl genpkey -algorithm X25519 -out "$work/key.pem" 2>/dev/null
for pair in "${overrides[@]}"; do
    variable=${pair%%=*} path=${pair#*=}
    [ -n "${!variable:-}" ] || fail "ctest's environment sets no $variable"
    [ "${!variable}" != "$path" ] || fail "$variable names the installed $path"
    if is_folder "$variable"; then mkdir -p "$path"; else mkdir -p "$(dirname "$path")"; fi
    case $variable in
        CORVALITH_DRIVER_DEFAULTS) cp "$source_dir/core/features/driver-defaults.conf" "$path" ;;
        CORVALITH_PASSWORD_KEY_FILE)
            printf 'values = %s\npositions = %s\n' "$(seq -s ' ' 200 219)" "$(seq -s ' ' 0 19)" \
                >"$path" ;;
        CORVALITH_SECRETS_KEY_FILE) cp "$work/key.pem" "$path" ;;
        CORVALITH_SECRETS_PUBLIC_KEY_FILE) openssl pkey -in "$work/key.pem" -pubout -out "$path" ;;
        CORVALITH_WEB_SERVICE_CONFIG)
            printf '%s\n' NamespaceBase=http://planted.invalid/ns HttpPort=1 HttpsPort=2 >"$path" ;;
        CORVALITH_PRINTER_ADDRESS_FILE)
            printf '%s\n' Corvalith_Test=00:1B:2C:A0:FF:07 Corvalith4080=00:1B:2C:A0:FF:08 >"$path" ;;
        CORVALITH_SYSTEM_CONFIG_DIR) ;;
        CORVALITH_PPD_DIR)
            for name in LYN4080_.ppd LYN4080J.ppd; do echo '*PPD-Adobe: "planted"' >"$path/$name"; done ;;
        CORVALITH_SETTINGS_PROGRAM | CORVALITH_PDE_LIBRARY)
            printf '#!/bin/sh\nexit 3\n' >"$path"
            chmod 755 "$path" ;;
        *) fail "nothing to plant for $variable" ;;
    esac
done
grep -q quillbox "$(sed -n 's/^CORVALITH_DRIVER_DEFAULTS=//p' < <(printf '%s\n' "${overrides[@]}"))" ||
    fail "the planted defaults are not the shipped ones"

for program in "$@"; do
    name=$(basename "$program")
    (cd "$(dirname "$program")" && "$program" --gtest_shuffle --gtest_brief=1) >"$work/log" 2>&1 ||
        fail "$name with a planted driver: $(grep -E 'FAILED|seed of|Failure' "$work/log" | head -20)"
    echo "ok: $name ($(grep -o 'seed of [0-9]*' "$work/log" || true))"
done
echo "standalone: no test saw the planted driver"
