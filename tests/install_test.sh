#!/usr/bin/env bash
# Installs the build into a temporary prefix, then stages it with DESTDIR under another prefix:
# every file lands below the temporary folder, and the files holding secrets end in
# <sysconfdir>/corvalith as root:<group> 0640 (the owner only when the install runs as root);
# the secrets key pair is made there once, its public half readable by everyone.
set -euo pipefail
build=$(realpath "$1")
group=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-install-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Installs with the given prefix (and DESTDIR from the environment); checks that the manifest
# names only files below the prefix, staged below DESTDIR, and the secrets in $2.
check_install() {
    local prefix=$1 config=$2
    cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 ||
        fail "install into $prefix: $(tail -5 "$work/log")"
    while read -r path; do
        case $path in "$prefix"/*) ;; *) fail "installed outside $prefix: $path" ;; esac
        [ -e "${DESTDIR:-}$path" ] || fail "not installed: ${DESTDIR:-}$path"
    done <"$build/install_manifest.txt"
    for name in password-key.conf driver-defaults.conf secrets-key.pem; do
        local file=$config/$name
        [ -f "$file" ] || fail "missing: $file"
        [ "$(stat -c %a "$file")" = 640 ] || fail "$file has mode $(stat -c %a "$file")"
        if [ "$(id -u)" = 0 ]; then
            [ "$(stat -c %U:%G "$file")" = "root:$group" ] ||
                fail "$file belongs to $(stat -c %U:%G "$file")"
        fi
    done
    [ "$(stat -c %a "$config/secrets-key.pub.pem")" = 644 ] || fail "the public key is not 0644"
    openssl pkey -in "$config/secrets-key.pem" -noout -text | grep -q X25519 ||
        fail "the secrets key is no X25519 key"
    echo "ok: install with prefix $prefix${DESTDIR:+ and DESTDIR $DESTDIR}"
}

[ "$(id -u)" = 0 ] || echo "SKIP: owner and group are only set by an install as root"
check_install "$work/prefix" "$work/prefix/etc/corvalith"
# A second install keeps the key pair, so jobs sealed before it still open.
cp "$work/prefix/etc/corvalith/secrets-key.pem" "$work/key-before"
check_install "$work/prefix" "$work/prefix/etc/corvalith"
cmp -s "$work/key-before" "$work/prefix/etc/corvalith/secrets-key.pem" ||
    fail "a reinstall replaced the secrets key"
DESTDIR=$work/stage check_install /opt/corvalith "$work/stage/opt/corvalith/etc/corvalith"
[ ! -e /opt/corvalith ] || echo "note: /opt/corvalith exists on this machine; not from this test"
grep -q '<Policy corvalith>' "$work/prefix/share/corvalith/corvalith-policy.conf" ||
    fail "the CUPS policy was not installed"
echo "install: all cases passed"
