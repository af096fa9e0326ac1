#!/usr/bin/env bash
# Runs every command of the README after its Commands section as it stands, against a private
# cupsd whose filter folder holds the build's filter and whose PPD list (lpinfo -m) holds the
# driver's PPD files where the package puts them: the queue's device is a file instead of the
# printer's address, "sudo" is left out, /etc/cups is the private server's folder and restarting
# CUPS restarts that server, the package's programs are the build's, the settings
# window is the headless settings program that presses OK after a change, and the Wake-on-LAN
# service runs in a network namespace of its own. Every printed job is the driver's, carries what
# its options asked for, and Ghostscript runs it. The package's build and install and the user's
# systemd are not run here: each such command is named below with the test that covers it, and
# any other command the README gains fails until this test runs it. Exits 77 (skipped) without
# root, which the namespaces need.
set -euo pipefail
filter=$(realpath "$1")
print=$(realpath "$2")
module=$(realpath "$3")
settings=$(realpath "$4")
wolclient=$(realpath "$5")
wol_service=$(realpath "$6")
plugin_host=$(realpath "$7")
source_dir=$(realpath "$8")
queues_program=$(realpath "$9")
. "$source_dir/tests/filter_job_common.sh"
. "$source_dir/tests/private_cupsd.sh"
cupsd_required
if [ "$(id -u)" != 0 ] || ! unshare --mount true 2>/dev/null; then
    echo "SKIP: the installed PPD folder and the service's network namespace need root"
    exit 77
fi
# Once more in a mount namespace where /usr/share/ppd holds the driver's PPD files only.
if [ -z "${CORVALITH_README_PPDS:-}" ]; then
    ppds=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-readme-ppd-XXXXXX")
    trap 'rm -rf "$ppds"' EXIT
    chmod 755 "$ppds"
    mkdir "$ppds/corvalith"
    cp "$source_dir"/ppd/LYN4080_.ppd "$source_dir"/ppd/LYN4080J.ppd "$ppds/corvalith/"
    CORVALITH_README_PPDS=1 unshare --mount --propagation private bash -c \
        'mount --bind "$1" /usr/share/ppd && shift && exec bash "$@"' sh "$ppds" "$0" "$@"
    exit
fi

# The examples: the indented lines after the Commands section, continuation lines joined.
examples=$(sed -n '/^## Commands$/,$p' "$source_dir/README.md" |
    sed '/^## Commands$/,/^## /{/^## /!d}' | sed -n 's/^    //p' |
    sed -e ':a' -e '/\\$/N; s/\\\n *//; ta')
[ "$(grep -c . <<<"$examples")" -ge 15 ] || fail "too few examples in the README: $examples"

service=
cupsd_make_root readme
trap '[ -z "$service" ] || kill "$service" 2>/dev/null || true; cupsd_cleanup' EXIT
# The driver's policy as the package's install adds it, with the policy tool where the package
# puts it beside its policy file.
cupsd_policy=/dev/null cupsd_prepare "$root" "$source_dir"
mkdir -p "$root/bin/path" "$root/bin/share/corvalith"
ln -s "$source_dir/packaging/cups-policy" "$root/bin/path/corvalith-cups-policy"
mkdir -p "$root/bin/libexec/corvalith"
ln -s "$queues_program" "$root/bin/libexec/corvalith/corvalith-cups-queues"
cp "$source_dir/ppd/corvalith-policy.conf" "$root/bin/share/corvalith/"
"$root/bin/path/corvalith-cups-policy" add "$root/cupsd.conf" 2>/dev/null
# The server's configuration is where the tool and an administrator look for it.
mount --bind "$root" /etc/cups
cp "$filter" "$root/bin/filter/pstoCorvalith_4080"
cupsd_start "$root"
cupsd_settings_environment "$module" "$settings"
export CORVALITH_SETTINGS_SCRIPT="set:Duplex=False;ok"
mkdir -p "$root/work/build/release/app"
ln -s "$print" "$root/bin/path/corvalith-print"
ln -s "$wolclient" "$root/bin/path/wolclient"
# The plug-in host example runs from the clone, after make test.
ln -s "$settings" "$plugin_host" "$root/work/build/release/app/"
export CORVALITH_PPD_DIR=$source_dir/ppd
# The default destination is the private server's alone.
export HOME=$root
unset LPDEST PRINTER
export PATH=$root/bin/path:$PATH
cp "$source_dir/examples/jobs/three-pages-crlf.ps" "$root/work/report.ps"
ps2pdf "$root/work/report.ps" "$root/work/report.pdf"
cd "$root/work"

wol_socket=$root/runtime/com.tavro.pstoCorvalith_4080.wol.service

queue=Corvalith4080
# The PJL lines an example's options must give.
expected_pjl() {
    case $1 in *two-sided-long-edge*) echo '@PJL SET DUPLEX=ON' ;; esac
    case $1 in *landscape*) echo '@PJL SET ORIENTATION=LANDSCAPE' ;; esac
    case $1 in *monochrome*) echo '@PJL SET COLORCONFIG="MANUAL"' ;; esac
    case $1 in *--settings*) echo '@PJL SET DUPLEX=OFF' ;; esac
}
while read -r example; do
    command=${example#sudo }
    command=${command//socket:\/\/printer.example:9100/file://$root/out/job.prn}
    rm -f "$root/out/job.prn"
    case $command in
    "make package" | "apt install ./build/package/corvalith_"*)
        echo "not run here: $example (tests/package_test.sh, the ctest debian_package, builds the package and runs its scripts as dpkg does)"
        continue
        ;;
    "systemctl --user enable --now "*)
        [ -f "$source_dir/wol/systemd/${command##* }" ] || fail "$example: no such unit"
        echo "not run here: $example (needs the user's systemd; tests/package_test.sh checks the unit is in the package)"
        continue
        ;;
    "systemctl restart cups")
        cupsd_restart "$root"
        lpstat -r | grep -qx 'scheduler is running' || fail "$example: $(lpstat -r 2>&1)"
        echo "ok: $example (the private server)"
        continue
        ;;
    /usr/libexec/corvalith/com.tavro.pstoCorvalith_4080.wol.service\ \&)
        # Started by hand, the service registers its socket in the runtime folder. Its network
        # is a veth pair of its own, both ends inside, so that the magic packet goes out and
        # stays there; where no pair can be made, nothing can go out and the client says why.
        unshare --net sh -c 'ip link set lo up && ip link add wolv0 type veth peer name wolv1 &&
            ip addr add 192.0.2.1/24 dev wolv0 && ip link set wolv0 up && ip link set wolv1 up &&
            ip route add default dev wolv0 || echo "no veth pair" >&2; exec "$0"' \
            "$wol_service" 2>"$root/wol.log" &
        service=$!
        for _ in $(seq 100); do [ -S "$wol_socket" ] && break; sleep 0.1; done
        [ -S "$wol_socket" ] || fail "$example: no socket: $(cat "$root/wol.log")"
        echo "ok: $example"
        continue
        ;;
    esac
    out=$(eval "$command" 2>"$root/err") || fail "$example: $(cat "$root/err")"
    case $command in
    "lpinfo -m | grep Corvalith")
        grep -q '^lsb/usr/corvalith/LYN4080_.ppd ' <<<"$out" || fail "$example: listed '$out'"
        ;;
    "lpadmin -d "*)
        [ "$(lpstat -d)" = "system default destination: $queue" ] || fail "$example: $(lpstat -d)"
        ;;
    lpadmin*)
        lpstat -p "$queue" >/dev/null || fail "$example: no queue"
        ;;
    "corvalith-cups-policy add --default-policy")
        grep -q '^+   <Limit Purge-Jobs Cancel-My-Jobs>$' <<<"$out" || fail "$example: showed '$out'"
        [ ! -s "$root/err" ] || fail "$example: left '$(cat "$root/err")'"
        [ -f /etc/cups/cupsd.conf.corvalith-old ] || fail "$example: no copy of the old file"
        ;;
    "corvalith-cups-policy status")
        [ "$out" = "the queues and classes of the Corvalith 4080 driver are all on the driver's \
CUPS policy: $queue" ] || fail "$example: the README's queue is on the policy, yet: $out"
        ;;
    "corvalith-print --summary")
        grep -q ': ' <<<"$out" || fail "$example: no summary: $out"
        ;;
    corvalith-print*--settings)
        [ -z "$out" ] || fail "$example: printed '$out'"
        ;;
    CORVALITH_SETTINGS_SCRIPT=*corvalith-plugin-host*)
        grep -qx 'model: ORVANE QUIRA Corvalith V4080' <<<"$out" || fail "$example: no models: $out"
        [ "$(head -c 9 report.prn | od -An -c | tr -d ' ')" = '033%-12345X' ] ||
            fail "$example: report.prn is no printer's job"
        ;;
    wolclient* | TAVROMACADDRESS=*)
        said='wolclient: the wake-up for 00:1B:2C:A0:FF:07 was handed to the Wake-on-LAN service'
        if grep -q '^no veth pair$' "$root/wol.log"; then
            said='wolclient: the Wake-on-LAN service could not send the wake-up for 00:1B:2C:A0:FF:07: .*; the printer was not woken'
        fi
        grep -qx "$said" "$root/err" || fail "$example: said '$(cat "$root/err")'"
        ;;
    *)
        id=$(sed -n 's/.*-\([0-9]*\)\( .*\)\?$/\1/p' <<<"$out")
        [ -n "$id" ] || fail "$example: nothing printed: $out"
        cupsd_wait_job "$id"
        [ -s "$root/out/job.prn" ] ||
            fail "$example: nothing reached the device: $(tail -3 "$root/log/error_log")"
        tr -d '\r' <"$root/out/job.prn" >"$root/job.txt"
        while read -r line; do
            [ -z "$line" ] || grep -aqxF "$line" "$root/job.txt" || fail "$example: no '$line'"
        done < <(expected_pjl "$command")
        strip_pjl "$root/out/job.prn" "$root/job.ps"
        [ "$(gs_pages "$root/job.ps")" = 3 ] || fail "$example: Ghostscript pages differ"
        ;;
    esac
    echo "ok: $example"
done <<<"$examples"

# What the prose says of the queue: it prints 2-sided by default, while an IPP client reading its
# capabilities sees it as one-sided.
rm -f "$root/out/job.prn"
id=$(lp -d "$queue" report.ps | sed -n 's/.*-\([0-9]*\) .*/\1/p')
[ -n "$id" ] || fail "a plain lp job was not queued"
cupsd_wait_job "$id"
grep -aqx '@PJL SET DUPLEX=ON' <(tr -d '\r' <"$root/out/job.prn") || fail "a plain job is not 2-sided"
ipptool -tv "$(cupsd_uri "/printers/$queue")" get-printer-attributes.test >"$root/ipp.txt" ||
    fail "ipptool could not read the queue's attributes"
grep -qx ' *sides-supported (keyword) = one-sided' "$root/ipp.txt" ||
    fail "sides-supported is not one-sided: $(grep sides "$root/ipp.txt")"
echo "ok: 2-sided by default, one-sided to an IPP client"
echo "README examples: all passed"
