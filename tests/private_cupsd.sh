# A private cupsd for the end-to-end tests (sourced): a temporary ServerRoot, a Unix-socket
# Listen, no browsing, the driver's operation policy and the file device.

# Makes the temporary folder $root (its name begins with $1) for a server, and a trap that stops
# the server and removes the folder when the script ends.
cupsd_temp_root() {
    root=$(mktemp -d "/tmp/$1-XXXXXX")
    chmod 755 "$root"
    cupsd_pid=
    trap 'cupsd_stop' EXIT
}

cupsd_stop() {
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
    rm -rf "$root"
}

# Makes the server's folders and configuration under $1 and links the filters, backends and
# helpers CUPS brings; the caller adds ours under $1/bin/filter.
cupsd_prepare() {
    local root=$1 source_dir=$2 f
    mkdir -p "$root"/{cache,spool,log,state,bin/filter,bin/backend}
    for f in /usr/lib/cups/filter/*; do ln -s "$f" "$root/bin/filter/"; done
    for f in /usr/lib/cups/backend/*; do ln -s "$f" "$root/bin/backend/"; done
    ln -s /usr/lib/cups/daemon "$root/bin/daemon"
    printf '%s\n' "Listen $root/cups.sock" "LogLevel warn" \
        "SetEnv CORVALITH_PRINTER_ADDRESS_FILE $root/no-address-file" "WebInterface No" \
        "Browsing No" "<Location />" "Order allow,deny" "Allow all" "</Location>" \
        >"$root/cupsd.conf"
    cat "$source_dir/ppd/corvalith-policy.conf" >>"$root/cupsd.conf"
    printf '%s\n' "ServerRoot $root" "ServerBin $root/bin" "CacheDir $root/cache" \
        "StateDir $root/state" "RequestRoot $root/spool" "TempDir $root/spool" \
        "ErrorLog $root/log/error_log" "AccessLog $root/log/access_log" \
        "PageLog $root/log/page_log" "FileDevice Yes" >"$root/cups-files.conf"
    # Run as root, cupsd would run filters as a user that cannot reach the test's folders.
    if [ "$(id -u)" = 0 ] && getent passwd lp >/dev/null; then
        printf 'User lp\nGroup lp\n' >>"$root/cups-files.conf"
    fi
}

# Starts the server prepared under $1; sets cupsd_pid and exports CUPS_SERVER.
cupsd_start() {
    local root=$1
    /usr/sbin/cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
    cupsd_pid=$!
    for _ in $(seq 100); do [ -S "$root/cups.sock" ] && break; sleep 0.1; done
    [ -S "$root/cups.sock" ] || fail "cupsd did not start: $(cat "$root/log/error_log" 2>/dev/null)"
    export CUPS_SERVER=$root/cups.sock
}

# The settings window's road on a fake printer (the demo and its test): the server under $1 with
# the filter $3 and the queue $4 of the shipped English PPD, whose device is the file
# $1/out/job.prn; corvalith-print loads the extension $5 and starts the settings program $6. The
# settings, the runtime socket and the printer address file stay under $1: no printer is known,
# so nothing asks a device on the network.
cupsd_settings_road() {
    local root=$1 source_dir=$2 filter=$3 queue=$4
    cupsd_prepare "$root" "$source_dir"
    mkdir -p "$root"/{out,config,runtime}
    chmod 777 "$root/out"
    chmod 700 "$root/runtime"
    cp "$filter" "$root/bin/filter/pstoCorvalith_4080"
    cupsd_start "$root"
    export XDG_CONFIG_HOME=$root/config CORVALITH_PDE_LIBRARY=$5 CORVALITH_SETTINGS_PROGRAM=$6
    export CORVALITH_RUNTIME_DIR=$root/runtime CORVALITH_PRINTER_ADDRESS_FILE=$root/addresses
    lpadmin -p "$queue" -E -v "file://$root/out/job.prn" -P "$source_dir/ppd/LYN4080_.ppd" \
        -o printer-op-policy=corvalith 2>/dev/null || fail "lpadmin could not make the queue"
}

# Waits until the job $2 of the queue $1 has left the queue.
cupsd_wait_for_job() {
    for _ in $(seq 300); do
        lpstat -o "$1" 2>/dev/null | grep -q "^$1-$2 " || return 0
        sleep 0.1
    done
}
