#!/usr/bin/env bash
# Installs the build staged with DESTDIR, as the README's installation does it and under another
# prefix: every file lands below the staging folder, the driver's own below the prefix, the
# filter and the PPD files in CUPS's folders, and the files holding secrets end in
# <sysconfdir>/corvalith as root:<group> 0640 (the owner only when the install runs as root).
# Then the README's installation sequence runs against the staged tree: a private cupsd that
# sees the installed filter and PPD files where CUPS looks, a queue added by the PPD's name from
# lpinfo -m, and a job printed through it that Ghostscript runs.
# The secrets key pair is made there once, its public half readable by everyone.
set -euo pipefail
build=$(realpath "$1")
group=$2
source_dir=$(realpath "$3")
. "$source_dir/tests/skips.sh"
. "$source_dir/tests/filter_job_common.sh"
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
filter_dir=$(cache_value CORVALITH_CUPS_FILTER_DIR)
ppd_dir=$(cache_value CORVALITH_PPD_INSTALL_DIR)
[ -n "$filter_dir" ] && [ -n "$ppd_dir" ] || fail "the build names no CUPS folders"

# The queue part runs in a mount namespace of its own (see the end).
if [ "${4:-}" = --queue ]; then
    stage=$5
    # lpinfo -m lists the PPD files of /usr/share/ppd: here the installed ones only.
    mount --bind "$stage/usr/share/ppd" /usr/share/ppd
    . "$source_dir/tests/private_cupsd.sh"
    cupsd_make_root install
    cupsd_policy=$stage/usr/local/share/corvalith/corvalith-policy.conf
    cupsd_prepare "$root" "$source_dir"
    # The private server's filter folder is a copy of CUPS's, with the installed filter in it.
    cp -p "$stage$filter_dir/pstoCorvalith_4080" "$root/bin/filter/"
    cupsd_start "$root"
    # The README's sequence from here on, with the private server and a file as the device.
    lpinfo -m | grep Corvalith | grep -q '^lsb/usr/corvalith/LYN4080_\.ppd ' ||
        fail "lpinfo -m does not list the installed PPD: $(lpinfo -m | grep -i corvalith)"
    listed=$(lpinfo -m | grep '^lsb/usr/corvalith/')
    grep -q '^lsb/usr/corvalith/LYN4080_\.ppd .*(English)$' <<<"$listed" &&
        grep -q '^lsb/usr/corvalith/LYN4080J\.ppd .*(Japanese)$' <<<"$listed" ||
        fail "lpinfo -m does not name the PPD files' languages: $listed"
    lpadmin -p Corvalith4080 -E -v "file://$root/out/job.prn" \
        -m lsb/usr/corvalith/LYN4080_.ppd -o printer-op-policy=corvalith ||
        fail "lpadmin could not add the queue from the installed PPD"
    id=$(lp -d Corvalith4080 -o media=A4 "$source_dir/examples/jobs/one-page.ps" |
        sed -n 's/.*-\([0-9]*\) .*/\1/p')
    [ -n "$id" ] || fail "lp did not queue the job"
    queue=Corvalith4080 cupsd_wait_job "$id"
    [ -s "$root/out/job.prn" ] || fail "nothing reached the device: $(tail -5 "$root/log/error_log")"
    head -c 40 "$root/out/job.prn" | grep -aq '@PJL' || fail "the job is not the driver's"
    grep -aq '^%%BeginFeature: \*PageSize A4' "$root/out/job.prn" || fail "the job is not on A4"
    strip_pjl "$root/out/job.prn" "$root/job.ps"
    [ "$(gs_pages "$root/job.ps")" = 1 ] || fail "Ghostscript pages differ"
    echo "ok: a queue from the installed PPD prints through the installed filter"
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-install-XXXXXX")
# The build's manifest is that of the real install, which make uninstall reads: the staged
# installs' manifests never replace it.
manifest=$build/install_manifest.txt
[ ! -f "$manifest" ] || cp -p "$manifest" "$work/manifest-kept"
keep_manifest() {
    if [ -f "$work/manifest-kept" ]; then cp -p "$work/manifest-kept" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$work"
}
trap keep_manifest EXIT
# The private server's helpers read the staged PPD files.
chmod 755 "$work"

# Installs with DESTDIR $1 and the prefix $2 (none: the configured one); checks that the
# manifest names only files below the prefix or in CUPS's folders, all staged below DESTDIR,
# and the secrets in $3.
check_install() {
    local stage=$1 prefix=$2 config=$3
    DESTDIR=$stage cmake --install "$build" ${prefix:+--prefix "$prefix"} >"$work/log" 2>&1 ||
        fail "install into $stage: $(tail -5 "$work/log")"
    prefix=${prefix:-$(cache_value CMAKE_INSTALL_PREFIX)}
    while read -r path; do
        case $path in "$prefix"/* | "$filter_dir"/* | "$ppd_dir"/*) ;;
            *) fail "installed outside $prefix and CUPS's folders: $path" ;; esac
        [ -e "$stage$path" ] || fail "not installed: $stage$path"
    done <"$build/install_manifest.txt"
    [ -x "$stage$filter_dir/pstoCorvalith_4080" ] || fail "no filter in $stage$filter_dir"
    [ "$(stat -c %a "$stage$filter_dir/pstoCorvalith_4080")" = 755 ] ||
        fail "CUPS runs no filter that others can write"
    [ -f "$stage$ppd_dir/LYN4080_.ppd" ] && [ -f "$stage$ppd_dir/LYN4080J.ppd" ] ||
        fail "no PPD files in $stage$ppd_dir"
    [ "$(find "$stage" -name 'LYN4080_.ppd' | wc -l)" = 1 ] || fail "the PPD files in two folders"
    for name in password-key.conf driver-defaults.conf secrets-key.pem; do
        local file=$stage$config/$name
        [ -f "$file" ] || fail "missing: $file"
        [ "$(stat -c %a "$file")" = 640 ] || fail "$file has mode $(stat -c %a "$file")"
        if [ "$(id -u)" = 0 ]; then
            [ "$(stat -c %U:%G "$file")" = "root:$group" ] ||
                fail "$file belongs to $(stat -c %U:%G "$file")"
        fi
    done
    [ "$(stat -c %a "$stage$config/secrets-key.pub.pem")" = 644 ] || fail "the public key is not 0644"
    openssl pkey -in "$stage$config/secrets-key.pem" -noout -text | grep -q X25519 ||
        fail "the secrets key is no X25519 key"
    echo "ok: install staged in $stage${2:+ with prefix $2}"
}

[ "$(id -u)" = 0 ] || skip_case "owner and group are only set by an install as root"
prefix=$(cache_value CMAKE_INSTALL_PREFIX)
check_install "$work/stage" "" "$prefix/etc/corvalith"
# A second install keeps the key pair, so jobs sealed before it still open.
cp "$work/stage$prefix/etc/corvalith/secrets-key.pem" "$work/key-before"
check_install "$work/stage" "" "$prefix/etc/corvalith"
cmp -s "$work/key-before" "$work/stage$prefix/etc/corvalith/secrets-key.pem" ||
    fail "a reinstall replaced the secrets key"
grep -q '<Policy corvalith>' "$work/stage$prefix/share/corvalith/corvalith-policy.conf" ||
    fail "the CUPS policy was not installed"
check_install "$work/opt" /opt/corvalith /opt/corvalith/etc/corvalith

# make uninstall's script on the staged install: the policy that the installed tool added to a
# cupsd.conf goes again, and every file of the manifest with it, the key pair included.
sed "s|^|$work/opt|" "$manifest" >"$work/staged-manifest"
printf 'LogLevel warn\n' >"$work/cupsd.conf"
cp "$work/cupsd.conf" "$work/cupsd.conf.before"
. "$source_dir/tests/private_cupsd.sh"
cupsd_own_check "$work"
tool=$work/opt/opt/corvalith/sbin/corvalith-cups-policy
"$tool" add "$work/cupsd.conf" && "$tool" add "$work/cupsd.conf"
[ "$(grep -c '^<Policy corvalith>' "$work/cupsd.conf")" = 1 ] || fail "the policy added twice"
[ -f "$work/cupsd-state/state/printcap" ] ||
    fail "the tool's cupsd -t did not keep its state in the test's folder"
CORVALITH_CUPSD_CONF=$work/cupsd.conf bash "$source_dir/scripts/uninstall" "$work/staged-manifest" >/dev/null
cmp -s "$work/cupsd.conf" "$work/cupsd.conf.before" || fail "uninstall left the policy in cupsd.conf"
left=$(find "$work/opt" -type f)
[ -z "$left" ] || fail "uninstall left: $left"
echo "ok: uninstall by the manifest takes every file and the policy away"
[ ! -e /opt/corvalith ] || echo "note: /opt/corvalith exists on this machine; not from this test"

if [ "$prefix" != /usr/local ] || [ "$ppd_dir" != /usr/share/ppd/corvalith ]; then
    skip_case "the README's queue needs the default prefix and PPD folder"
elif [ "$(id -u)" = 0 ] && [ -x /usr/sbin/cupsd ] && unshare --mount true 2>/dev/null; then
    unshare --mount --propagation private bash "$0" "$@" --queue "$work/stage"
else
    skip_case "the installed queue needs root (a mount namespace) and cupsd"
fi
end_cases install
