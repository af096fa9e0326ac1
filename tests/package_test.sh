#!/usr/bin/env bash
# The Debian package (make package): its control data, the dependencies that convert every job
# for the PPD's filter, its files with their modes where Debian keeps them, the desktop entry and
# manual pages, lintian without errors or hardening tags, and the maintainer scripts run as dpkg
# runs them, in a mount namespace whose /etc, /usr and /var take the package and the scripts'
# writes, on a /etc/cups and cupsd's folders of /var of the test's own: the key pair made once
# and kept on upgrade, the CUPS policy added once and taken out on purge, CUPS restarted where it
# runs.
# Usage: package_test.sh SOURCE_DIR PACKAGE_OR_FOLDER (a folder: its newest corvalith_*.deb)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source_dir=$(realpath "$1")
package=$2
if [ -d "$package" ] || [ ! -e "$package" ]; then
    package=$(ls -t "$package"/corvalith_*.deb 2>/dev/null | head -1 || true)
    [ -n "$package" ] || { echo "SKIP: no package in $2 (make package makes it)"; exit 77; }
fi
package=$(realpath "$package")

if [ "${CORVALITH_SCRIPTS_RUN:-}" = 1 ]; then
    # The maintainer scripts, in the namespace (see the end).
    work=$3
    . "$source_dir/tests/mount_overlay.sh"
    # A root of the test's own: the CUPS configuration, cupsd's cache, spool and log (the
    # postinst's cupsd -t, with the default CacheDir, writes the queues' PPD caches in
    # /var/cache/cups) and the package's own folders start empty, so that no queue, key or file
    # of the machine (an installed driver's) joins the test's, nor the test's the machine's; the
    # rest of /etc, /usr and /var is the machine's, its writes kept in the namespace.
    own=(/etc/cups /var/cache/cups /var/spool/cups /var/log/cups)
    mapfile -t -O ${#own[@]} own < <(dpkg-deb -c "$package" |
        awk '$1 ~ /^d/ && $6 ~ /\/corvalith\/$/ { print substr($6, 2, length($6) - 2) }')
    overlay_emptied "$work/overlay" "${own[@]}"
    overlay_folders "$work/overlay" /etc /usr /var
    for folder in "${own[@]}"; do
        [ -d "$folder" ] && [ -z "$(ls -A "$folder")" ] || fail "$folder is not the test's own"
    done
    dpkg-deb -x "$package" /
    mkdir -p "$work/bin"
    printf 'LogLevel warn\n' >/etc/cups/cupsd.conf
    cp /etc/cups/cupsd.conf "$work/cupsd.conf.before"
    # A queue of the driver on its policy and one of another driver, as CUPS keeps them; lpadmin
    # finds no server, as when cupsd is stopped.
    mkdir -p /etc/cups/ppd
    cp /usr/share/ppd/corvalith/LYN4080_.ppd /etc/cups/ppd/Corvalith_Q.ppd
    sed '/^\*cupsFilter/d' /usr/share/ppd/corvalith/LYN4080_.ppd >/etc/cups/ppd/Other.ppd
    printf '%s\n' '<DefaultPrinter Corvalith_Q>' 'OpPolicy corvalith' '</DefaultPrinter>' \
        '<Printer Other>' 'OpPolicy default' '</Printer>' >/etc/cups/printers.conf
    chmod 600 /etc/cups/printers.conf
    export CUPS_SERVER=$work/no-cupsd.sock
    # What would restart CUPS only says so; the system's cupsd runs as this shell.
    for tool in systemctl invoke-rc.d; do
        printf '#!/bin/sh\necho "%s $*" >>%s/restarts\n' "$tool" "$work" >"$work/bin/$tool"
    done
    chmod 755 "$work/bin"/*
    mkdir -p "$work/run"
    mount --bind "$work/run" /run
    mkdir -p /run/cups
    echo $$ >/run/cups/cupsd.pid
    export PATH=$work/bin:$PATH
    scripts=$work/control
    key=/etc/corvalith/secrets-key.pem
    blocks() { grep -c '^<Policy corvalith>' /etc/cups/cupsd.conf || true; }
    # What the scripts say on stderr is about the test's own /etc/cups and stub files.
    maintainer() {
        local script=$1 status=0
        shift
        "$scripts/$script" "$@" 2>"$work/stderr" || status=$?
        sed "s|^|package test, $script $* on the test's own /etc/cups: |" "$work/stderr" >&2
        return "$status"
    }

    maintainer postinst configure || fail "postinst configure failed"
    [ -f "$key" ] && [ "$(stat -c '%a %U:%G' "$key")" = "640 root:lp" ] || fail "no key pair for lp"
    [ "$(stat -c %a /etc/corvalith/secrets-key.pub.pem)" = 644 ] || fail "the public key is not 0644"
    for name in driver-defaults.conf password-key.conf; do
        [ "$(stat -c '%a %U:%G' "/etc/corvalith/$name")" = "640 root:lp" ] ||
            fail "$name is $(stat -c '%a %U:%G' "/etc/corvalith/$name")"
    done
    [ "$(blocks)" = 1 ] || fail "postinst added the policy $(blocks) times"
    cmp -s <(sed -n '/^<Policy corvalith>/,/^<\/Policy>/p' /etc/cups/cupsd.conf) \
        <(sed -n '/^<Policy corvalith>/,/^<\/Policy>/p' /usr/share/corvalith/corvalith-policy.conf) ||
        fail "cupsd.conf's policy is not the installed one"
    grep -qx 'invoke-rc.d cups restart' "$work/restarts" || fail "CUPS was not restarted"
    cp "$key" "$work/key-before"
    maintainer postinst configure 1.0.0 || fail "postinst of an upgrade failed"
    cmp -s "$key" "$work/key-before" || fail "an upgrade replaced the key pair"
    [ "$(blocks)" = 1 ] || fail "an upgrade left the policy $(blocks) times"
    echo "ok: the key pair and the policy once, also after an upgrade"
    maintainer postinst configure 1.0.0 >"$work/upgrade.out" 2>&1 || fail "postinst of an upgrade failed"
    grep -q 'to add them: sudo corvalith-cups-policy add --default-policy, then restart CUPS' \
        "$work/upgrade.out" || fail "the install does not name the command that mends the default policy"

    # A queue of the driver that cupsd put on the default policy: named with the command that
    # puts it back, on install and upgrade alike, and left as it is.
    cp /etc/cups/printers.conf "$work/printers.before"
    cp /usr/share/ppd/corvalith/LYN4080_.ppd /etc/cups/ppd/Corvalith_Lost.ppd
    printf '%s\n' '<Printer Corvalith_Lost>' 'OpPolicy default' '</Printer>' >>/etc/cups/printers.conf
    cp /etc/cups/printers.conf "$work/printers.lost"
    for version in "" 1.0.0; do
        said=$(maintainer postinst configure $version 2>/dev/null) ||
            fail "postinst configure $version failed"
        [ "$said" = "corvalith: the queue Corvalith_Lost of the Corvalith 4080 driver is not on the \
driver's CUPS policy, so CUPS does not check who sends its jobs and the driver refuses their \
passwords; put it on with: sudo lpadmin -p Corvalith_Lost -o printer-op-policy=corvalith" ] ||
            fail "postinst configure $version did not name the queue off the policy: $said"
        cmp -s /etc/cups/printers.conf "$work/printers.lost" || fail "postinst changed a queue"
    done
    cp "$work/printers.before" /etc/cups/printers.conf
    rm /etc/cups/ppd/Corvalith_Lost.ppd
    echo "ok: install and upgrade name the driver's queues off its policy and change none"
    # A class of the driver's queue off the policy is named too.
    printf '%s\n' '<Class Corvalith_Floor>' 'Printer Corvalith_Q' 'OpPolicy default' '</Class>' \
        >/etc/cups/classes.conf
    said=$("$scripts/postinst" configure 2>/dev/null) || fail "postinst configure failed"
    [ "$said" = "corvalith: the class Corvalith_Floor of queues of the Corvalith 4080 driver is \
not on the driver's CUPS policy, so CUPS does not check who sends the jobs that come through it \
and the driver refuses their passwords; give it the policy with: sudo lpadmin -p Corvalith_Floor \
-o printer-op-policy=corvalith" ] || fail "postinst did not name the class off the policy: $said"
    rm /etc/cups/classes.conf
    echo "ok: install names a class of the driver's queues off its policy"

    stays="A job sent to them while the driver is gone stops, and stays stopped when it is \
installed again; then restart the job with: lp -i ID -H restart; delete a queue with: sudo \
lpadmin -x QUEUE"
    said=$(maintainer postrm remove) || fail "postrm remove failed"
    [ "$(blocks)" = 1 ] && [ -f "$key" ] || fail "a remove took the policy or the key"
    [ "$said" = "corvalith: these queues use the Corvalith 4080 driver: Corvalith_Q. $stays" ] ||
        fail "remove did not name the driver's queues: $said"
    said=$(maintainer postrm purge) || fail "postrm purge failed"
    [ "$said" = "corvalith: these queues used the driver's CUPS policy and now use the default \
policy: Corvalith_Q" ] || fail "purge did not name the queues it put on the default policy: $said"
    [ "$(printf '%s\n' '<DefaultPrinter Corvalith_Q>' 'OpPolicy default' '</DefaultPrinter>' \
        '<Printer Other>' 'OpPolicy default' '</Printer>')" = "$(cat /etc/cups/printers.conf)" ] &&
        [ "$(stat -c %a /etc/cups/printers.conf)" = 600 ] ||
        fail "purge left printers.conf: $(cat /etc/cups/printers.conf)"
    cmp -s /etc/cups/cupsd.conf "$work/cupsd.conf.before" ||
        fail "purge left cupsd.conf changed: $(diff "$work/cupsd.conf.before" /etc/cups/cupsd.conf)"
    [ ! -e "$key" ] && [ ! -e /etc/corvalith/secrets-key.pub.pem ] || fail "purge left the key pair"
    echo "ok: remove keeps the policy and the key and names the driver's queues, purge takes both"
    echo "ok: purge puts the queues on the driver's policy on the default one"

    # With cupsd running, a queue just deleted is still in printers.conf (cupsd writes it
    # DirtyCleanInterval later): remove does not name it and purge does not make it again.
    rm -rf /etc/cups
    mkdir -p /etc/cups/ppd
    . "$source_dir/tests/private_cupsd.sh"
    root=/etc/cups cupsd_pid=
    trap cupsd_cleanup EXIT
    cupsd_prepare "$root" "$source_dir"
    echo 'DirtyCleanInterval 300' >>"$root/cupsd.conf"
    for queue in Corvalith_Q Corvalith_Kept; do
        cp /usr/share/ppd/corvalith/LYN4080_.ppd "/etc/cups/ppd/$queue.ppd"
        printf '%s\n' "<Printer $queue>" 'DeviceURI file:///dev/null' 'State Idle' \
            'Accepting Yes' 'OpPolicy corvalith' '</Printer>' >>/etc/cups/printers.conf
    done
    cupsd_start "$root"
    lpadmin -x Corvalith_Q || fail "lpadmin -x failed"
    grep -q '^<Printer Corvalith_Q>' /etc/cups/printers.conf ||
        fail "cupsd rewrote printers.conf at once: the deleted queue is not left in it"
    said=$(maintainer postrm remove) || fail "postrm remove failed"
    [ "$said" = "corvalith: these queues use the Corvalith 4080 driver: Corvalith_Kept. $stays" ] ||
        fail "remove with cupsd running: $said"
    said=$(maintainer postrm purge) || fail "postrm purge failed"
    [ "$said" = "corvalith: these queues used the driver's CUPS policy and now use the default \
policy: Corvalith_Kept" ] || fail "purge with cupsd running: $said"
    [ "$(lpstat -e)" = Corvalith_Kept ] || fail "the queues after purge: $(lpstat -e | xargs)"
    printf '%s\n' '{ OPERATION CUPS-Get-Printers' 'GROUP operation-attributes-tag' \
        'ATTR charset attributes-charset utf-8' 'ATTR naturalLanguage attributes-natural-language en' \
        'ATTR keyword requested-attributes printer-name,printer-op-policy' \
        'DISPLAY printer-name' 'DISPLAY printer-op-policy }' >"$work/policies.test"
    [ "$(ipptool -c "$(cupsd_uri /)" "$work/policies.test" | sed 1d)" = Corvalith_Kept,default ] ||
        fail "cupsd's queues and policies: $(ipptool -c "$(cupsd_uri /)" "$work/policies.test")"
    echo "ok: with cupsd running, a queue deleted just before stays gone on remove and purge"

    # A job sent while the driver is gone leaves its queue saying that the filter is not
    # available; installing again clears that, while the job stays as it was.
    filter=$root/bin/filter/pstoCorvalith_4080
    mv "$filter" "$work/filter"
    # The state message, which lpstat shows indented below the queue's line.
    state() { LC_ALL=C lpstat -p Corvalith_Kept | sed -n 's/^\t//p'; }
    job=$(lp -d Corvalith_Kept "$source_dir/examples/jobs/one-page.ps" | sed -n 's/.*-\([0-9]*\) .*/\1/p')
    gone="File \"$filter\" not available: No such file or directory"
    for _ in $(seq 100); do [ "$(state)" != "$gone" ] || break; sleep 0.1; done
    [ "$(state)" = "$gone" ] || fail "the queue's state without the filter: $(state)"
    mv "$work/filter" "$filter"
    maintainer postinst configure 1.0.0 >/dev/null || fail "postinst configure failed"
    [ -z "$(state)" ] || fail "the reinstall left the queue's state: $(state)"
    [ "$(lpstat -o Corvalith_Kept | cut -d' ' -f1)" = "Corvalith_Kept-$job" ] ||
        fail "the reinstall changed the queue's jobs: $(lpstat -o)"
    echo "ok: installing again clears the state the driver's absence left on its queue"
    exit 0
fi

. "$source_dir/tests/skips.sh"
# Said first, so that a user knows from the start what this run leaves unchecked.
scripts_run=false
if [ "$(id -u)" = 0 ] && unshare --mount true 2>/dev/null; then
    scripts_run=true
else
    skip_case "the maintainer scripts, not checked: they run in a mount namespace, which needs root"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
dpkg-deb -I "$package" >"$work/info"
for field in 'Package: corvalith' 'Architecture: '"$(dpkg --print-architecture)"; do
    grep -qx " $field" "$work/info" || fail "no '$field' in the control data"
done
# A package of a newer tree upgrades the installed one: the version carries the time of the
# commit built, and the changelog says the same version.
version=$(sed -n 's/^ Version: //p' "$work/info")
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
    [[ $version =~ ^1\.0\.96\+git[0-9]{8}\.[0-9]{6}-1$ ]] || fail "version $version has no commit time"
    dpkg --compare-versions "$version" gt 1.0.96-1 || fail "$version is not above 1.0.96-1"
else
    [ "$version" = 1.0.96-1 ] || fail "version $version of a tree without git"
fi
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/corvalith/changelog.Debian.gz |
    gzip -dc | head -1 | grep -qF "corvalith ($version) " || fail "the changelog is not of $version"
depends=$(sed -n 's/^ Depends: //p' "$work/info")
for dependency in libc6 libcups2 libssl3 libwxgtk3.2-1 libsnmp40 openssl cups-daemon \
    cups-core-drivers cups-filters-core-drivers cups-filters; do
    grep -q "\(^\|, \)$dependency\( \|,\|$\)" <<<"$depends" || fail "no dependency on $dependency: $depends"
done
dpkg-deb -e "$package" "$work/control"
for script in postinst postrm; do
    [ "$(stat -c %a "$work/control/$script")" = 755 ] || fail "$script is not 0755"
    sh -n "$work/control/$script" || fail "$script does not parse"
done
[ "$(sort "$work/control/conffiles")" = "$(printf '%s\n' /etc/corvalith/driver-defaults.conf \
    /etc/corvalith/password-key.conf /etc/corvalith/web-service.conf)" ] ||
    fail "conffiles: $(cat "$work/control/conffiles")"
[ "$(sed -n 's/^ Recommends: //p' "$work/info")" = cups-client ] || fail "cups-client is not recommended"
echo "ok: control data, dependencies, conffiles and maintainer scripts"

# On a server with nothing but the declared packages, CUPS converts PDF, PostScript and text to
# the type the PPD's filter takes: a chain of the conversion rules in /usr/share/cups/mime whose
# rule files and programs all belong to packages the package depends on.
declared=$(sed 's/ *([^)]*)//g; s/ *|[^,]*//g; s/, */\n/g' <<<"$depends")
owner() { dpkg -S "$1" 2>/dev/null | sed -n '1s/:.*//p'; }
dpkg-deb -x "$package" "$work/root"
filters=$(sed -n 's/^\*cupsFilter2\?: *"\([^ ]*\) [0-9]* \([^"]*\)".*/\1 \2/p' "$work/root"/usr/share/ppd/corvalith/*.ppd | sort -u)
[ -n "$filters" ] || fail "the PPD files name no filter"
while read -r _ program; do
    [ -x "$work/root/usr/lib/cups/filter/$program" ] || fail "the PPD's filter $program is not in the package"
done <<<"$filters"
: >"$work/rules"
for convs in /usr/share/cups/mime/*.convs; do
    grep -qx "$(owner "$convs")" <<<"$declared" || continue
    while read -r from to cost program; do
        case $from in '#'* | '') continue ;; esac
        [ "$program" = - ] || grep -qx "$(owner "/usr/lib/cups/filter/$program")" <<<"$declared" ||
            continue
        echo "$from $to $cost $program" >>"$work/rules"
    done <"$convs"
done
target=$(awk '{ print $1; exit }' <<<"$filters")
for type in application/pdf application/postscript text/plain; do
    chain=$(awk -v from="$type" -v to="$target" '
        { src[NR] = $1; dst[NR] = $2; cost[NR] = $3; prog[NR] = $4 }
        END {
            best[from] = 0; path[from] = ""
            for (round = 0; round < NR; round++)
                for (i = 1; i <= NR; i++)
                    if ((src[i] in best) && (!(dst[i] in best) || best[src[i]] + cost[i] < best[dst[i]])) {
                        best[dst[i]] = best[src[i]] + cost[i]; path[dst[i]] = path[src[i]] " " prog[i]
                    }
            if (to in best) print path[to]
        }' "$work/rules")
    [ -n "$chain" ] || fail "no conversion of $type to $target by the declared packages ($declared)"
    echo "ok: $type reaches the filter through$chain"
done

# Mode and path of every file the package must hold, where Debian keeps them.
libdir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected="-rwxr-xr-x ./usr/lib/cups/filter/pstoCorvalith_4080
-rw-r--r-- ./usr/share/ppd/corvalith/LYN4080_.ppd
-rw-r--r-- ./usr/share/ppd/corvalith/LYN4080J.ppd
-rwxr-xr-x ./usr/bin/corvalith-print
-rwxr-xr-x ./usr/bin/wolclient
-rwxr-xr-x ./usr/libexec/corvalith/Corvalith_4080_ui
-rwxr-xr-x ./usr/libexec/corvalith/corvalith-settings
-rwxr-xr-x ./usr/libexec/corvalith/com.tavro.pstoCorvalith_4080.wol.service
-rwxr-xr-x ./usr/libexec/corvalith/corvalith-cups-queues
-rwxr-xr-x ./usr/sbin/corvalith-cups-policy
-rw-r--r-- ./$libdir/corvalith/com.tavro.qrzv.lyn4080.pde.so
-rw-r----- ./etc/corvalith/driver-defaults.conf
-rw-r----- ./etc/corvalith/password-key.conf
-rw-r--r-- ./etc/corvalith/web-service.conf
-rw-r--r-- ./usr/share/corvalith/corvalith-policy.conf
-rw-r--r-- ./usr/lib/systemd/user/com.tavro.pstoCorvalith_4080.wol.service
-rw-r--r-- ./usr/lib/systemd/user/com.tavro.pstoCorvalith_4080.wol.socket
-rw-r--r-- ./usr/share/applications/corvalith-settings.desktop
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/corvalith-settings.svg
-rw-r--r-- ./usr/share/man/man1/corvalith-print.1.gz
-rw-r--r-- ./usr/share/man/man1/wolclient.1.gz
-rw-r--r-- ./usr/share/man/man8/pstoCorvalith_4080.8.gz
-rw-r--r-- ./usr/share/man/man8/corvalith-cups-policy.8.gz
-rw-r--r-- ./usr/share/doc/corvalith/copyright
-rw-r--r-- ./usr/share/doc/corvalith/changelog.Debian.gz"
dpkg-deb -c "$package" >"$work/contents"
listed=$(awk '$1 !~ /^d/ { print $1, $6 }' "$work/contents" | sort)
[ "$listed" = "$(sort <<<"$expected")" ] ||
    fail "the package's files differ: $(diff <(sort <<<"$expected") <(cat <<<"$listed"))"
awk '$2 != "root/root" { exit 1 }' "$work/contents" || fail "files not owned by root"
echo "ok: $(wc -l <<<"$expected") files where Debian keeps them, with their modes"

desktop=$work/root/usr/share/applications/corvalith-settings.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=/usr/libexec/corvalith/corvalith-settings' "$desktop" || fail "the entry starts no settings program"
for key in Name Comment; do
    [ "$(grep -c "^$key\[" "$desktop")" = 8 ] && grep -q "^$key=" "$desktop" ||
        fail "$key is not in the nine languages"
done
[ "$(sed -n 's/^Name\(\[[^]]*\]\)=.*/\1/p' "$desktop")" = \
    "$(sed -n 's/^Comment\(\[[^]]*\]\)=.*/\1/p' "$desktop")" ] ||
    fail "the entry's names and comments are not in the same languages"
# What the entry sets reaches the jobs of corvalith-print only (an application's print ignores it).
[ "$(grep -c '^Comment\(\[[^]]*\]\)\?=.*corvalith-print' "$desktop")" = 9 ] ||
    fail "a comment does not say that the settings are corvalith-print's: $(grep ^Comment "$desktop")"
# Every option --help shows is in the manual page.
help=$(LD_LIBRARY_PATH= "$work/root/usr/bin/corvalith-print" --help) || fail "corvalith-print --help failed"
page=$(MANWIDTH=200 man -l "$work/root/usr/share/man/man1/corvalith-print.1.gz" 2>/dev/null)
for option in $(grep -o '^  \(-[a-z]\|--[a-z]*\)' <<<"$help" | tr -d ' '); do
    grep -q -- "^ *$option\b" <<<"$page" || fail "the manual page lacks $option"
done
for page in man1/wolclient.1.gz man8/pstoCorvalith_4080.8.gz man8/corvalith-cups-policy.8.gz; do
    MANWIDTH=80 man --warnings -l "$work/root/usr/share/man/$page" 2>&1 >/dev/null | grep . &&
        fail "$page has warnings"
done
echo "ok: the desktop entry in nine languages and the manual pages"

lintian -I --no-tag-display-limit "$package" >"$work/lintian" 2>&1 || true
! grep '^E: ' "$work/lintian" || fail "lintian reports errors"
# Every program is built with Debian's hardening flags.
! grep -E '^[EWI]: .* hardening-' "$work/lintian" || fail "lintian reports programs without hardening"
echo "ok: lintian: no errors and no hardening tags ($(grep -c '^W: ' "$work/lintian" || true) warnings)"

if $scripts_run; then
    CORVALITH_SCRIPTS_RUN=1 unshare --mount --propagation private bash "$0" "$source_dir" \
        "$package" "$work"
fi
end_cases package
