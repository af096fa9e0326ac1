# A private cupsd for the end-to-end tests and the demos (sourced after filter_job_common.sh, with
# source_dir set): a temporary ServerRoot, a Unix-socket Listen, no browsing, the stock default
# policy of Debian's cupsd.conf, the driver's operation policy and the file device. The usual
# order:
#   cupsd_make_root NAME; cupsd_prepare "$root" "$source_dir"; (our filters into
#   $root/bin/filter); cupsd_start "$root"; cupsd_add_queue; ... cupsd_wait_job ID
# or cupsd_start_with_filter NAME FILTER for the first four steps.
#
# Nothing under the server's folder is another local user's to write, nor is the server hers to
# ask: run as root, the server writes its file device as root and runs its filters as lp.
#   $root        0755 root:lp (cupsd gives its ServerRoot that mode itself): lp reads its
#                programs, configuration and keys there, the test's users the jobs and requests
#                they send; others may read, not write
#   $root/out    0700, the file device's folder: cupsd opens file://$root/out/NAME itself, as
#                root, and no one else can put a link or a file there
#   $root/run    0700, the folder of the socket, which cupsd makes open to all (0777): the
#                runner's alone, and the test's group's (0710) once the test makes a user
#                (cupsd_add_user), which is how those users reach the server
#   cupsd_filter_folder, cupsd_users_folder: a folder the filters (lp), or the test's users,
#                write into, through a group and never through others
#   the folders above $root that others may not pass (the launcher's, scripts/test-home) let lp
#                and the test's group pass, and no more, through an access list entry each that
#                cupsd_cleanup takes away again
# tests/open_entries.py, the one check of what another user could reach and write (its rule
# there), watches $root from cupsd_prepare to cupsd_cleanup: the launcher's watch of the test's
# whole folder (scripts/test-home), or one of $root's own where no launcher runs (the demos).
# cupsd_cleanup looks once more while the server still runs, before it removes anything, and
# fails the script on any such entry.

# lpadmin and the other programs of a CUPS administrator lie in /usr/sbin, which the PATH of a
# user other than root leaves out on Debian.
case ":$PATH:" in *:/usr/sbin:*) ;; *) PATH=$PATH:/usr/sbin ;; esac

# Without cupsd a test that needs it is skipped (exit 77), saying why: one verdict for every such
# test, which calls this before its first case (cupsd_make_root calls it too).
cupsd_required() {
    [ -x /usr/sbin/cupsd ] && return 0
    echo "SKIP: cupsd is not installed (/usr/sbin/cupsd, from cups-daemon: scripts/install-deps)"
    exit 77
}

# Makes the server's folder corvalith-NAME-* in the temporary folder, sets root, and stops the
# server and removes the folder when the script exits. A script with more to end sets its own
# EXIT trap and calls cupsd_cleanup last from it.
cupsd_make_root() {
    cupsd_required
    # Whatever the runner's umask, nothing the script makes is others' to write.
    umask o-w
    root=$(mktemp -d "${TMPDIR:-/tmp}/corvalith-$1-XXXXXX")
    chmod 755 "$root"
    cupsd_pid='' cupsd_watcher=''
    trap cupsd_cleanup EXIT
}

# Stops the watch and the server, removes the folder, and ends the script with a failure when
# the watch or the last look found an open entry or could not look.
cupsd_cleanup() {
    local open='' status=0
    if [ -n "${cupsd_watcher:-}" ]; then
        kill -TERM "$cupsd_watcher" 2>/dev/null || true
        wait "$cupsd_watcher" 2>/dev/null || status=$?
        open=$(cat "$root/log/open-entries" 2>/dev/null || true)
        [ "$status" = 0 ] ||
            open+="the watch ended with status $status: $(cat "$root/log/open-entries.err")"
        cupsd_watcher=
    fi
    if [ -d "${root:-}" ] && [ -n "${source_dir:-}" ]; then
        open+=$(python3 -I -S "$source_dir/tests/open_entries.py" "$root" 2>&1) || open+=$'\n'
    fi
    # Also under set -e, a server that has ended already leaves its folder to be removed.
    if [ -n "${cupsd_pid:-}" ] && kill "$cupsd_pid" 2>/dev/null; then
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$root"
    cupsd_close_passages
    if [ -n "$open" ]; then
        echo "FAIL: another user could reach and write these under the server's folder $root:" >&2
        # shellcheck disable=SC2001
        sed '/^$/d; s/^/  /' <<<"$open" >&2
        exit 1
    fi
}

# Watches the server's folder $1 until cupsd_cleanup (see the top) where no launcher watches
# the test's folder; $2 is the source tree.
cupsd_watch() {
    [ -z "${CORVALITH_TEST_HOME:-}" ] || return 0
    python3 -I -S "$2/tests/open_entries.py" "$1" "$1/log/open-entries" </dev/null >/dev/null \
        2>"$1/log/open-entries.err" &
    cupsd_watcher=$!
    # It makes its report once its first look is done.
    while [ ! -e "$1/log/open-entries" ] && kill -0 "$cupsd_watcher" 2>/dev/null; do
        sleep 0.02
    done
    [ -e "$1/log/open-entries" ] ||
        fail "the watch of $1 did not start: $(cat "$1/log/open-entries.err")"
}

# The runner's alone, and lp's when the server runs its filters as lp: the folder $1 (made here)
# that the server's filters write into.
cupsd_filter_folder() {
    mkdir -m 700 "$1"
    if [ "$(id -u)" = 0 ] && getent passwd lp >/dev/null; then
        chgrp lp "$1"
        chmod 770 "$1"
    fi
}

# The runner's and the test's group's: the folder $1 (made here) that the users the test made
# (cupsd_add_user, before) write into.
cupsd_users_folder() {
    [ -n "$cupsd_group" ] || fail "cupsd_users_folder $1: the test has made no user"
    mkdir -m 700 "$1"
    chgrp "$cupsd_group" "$1"
    chmod 770 "$1"
}

# What the server gives every filter it runs: the driver's configuration and printer address
# file are the test's own, so that a filter never reads the machine's (where an installed
# driver's printer may be named) and wakes no printer the test did not name. The address file
# is not made here; a test that wants a printer woken writes it. CUPS 2.4 honours SetEnv only
# in cups-files.conf.
cupsd_filter_variables() {
    local root=$1 variable
    printf '%s\n' "CORVALITH_PRINTER_ADDRESS_FILE=$root/addresses" \
        "CORVALITH_PASSWORD_KEY_FILE=$root/etc/password-key.conf" \
        "CORVALITH_DRIVER_DEFAULTS=$root/etc/driver-defaults.conf"
    # The rest of the test environment's overrides (cmake/TestEnvironment.cmake), which cupsd
    # would not pass on by itself.
    for variable in CORVALITH_SECRETS_KEY_FILE CORVALITH_SECRETS_PUBLIC_KEY_FILE \
        CORVALITH_WEB_SERVICE_CONFIG CORVALITH_SYSTEM_CONFIG_DIR CORVALITH_PPD_DIR; do
        [ -z "${!variable:-}" ] || printf '%s\n' "$variable=${!variable}"
    done
}

# The lines of cups-files.conf that name every file and folder cupsd writes, in the folder $1
# (whose spool must be there): left out, one would be the machine's (the printcap and the
# certificates in /run/cups, the keychain in /etc/cups/ssl).
cupsd_own_files() {
    printf '%s\n' "CacheDir $1/cache" "StateDir $1/state" "RequestRoot $1/spool" \
        "TempDir $1/spool" "ErrorLog $1/log/error_log" "AccessLog $1/log/access_log" \
        "PageLog $1/log/page_log" "Printcap $1/state/printcap" "ServerKeychain $1/ssl"
}

# The cupsd -t that corvalith-cups-policy runs on each cupsd.conf it writes makes a server's
# state as a server would, in the folders cups-files.conf beside the file names: for the files
# in the folder $1, the test's own folder $1/cupsd-state.
cupsd_own_check() {
    mkdir -p "$1/cupsd-state/spool"
    cupsd_own_files "$1/cupsd-state" >"$1/cups-files.conf"
}

# Makes the server's folders and configuration under $1 with copies of the filters, backends
# and helpers CUPS brings (copies, so that nothing put there can reach the system's folders);
# the caller adds ours under $1/bin/filter. The driver's operation policy comes from
# $cupsd_policy (default: the source tree's). The file device writes into $1/out, where the
# server alone writes; it listens on $1/run/cups.sock. The filter variables are exported here
# too, so that a filter run alone sees what the server's filters see. The watch of the folder
# starts here (see the top).
cupsd_prepare() {
    local root=$1 source_dir=$2 folder variable
    mkdir -p "$root"/{cache,spool,log,state,bin,etc}
    mkdir -m 700 "$root/out" "$root/run"
    cupsd_open_run "$root"
    cupsd_watch "$root" "$source_dir"
    # What the runner may read: a program only root may read is one cupsd runs as root only.
    for folder in filter backend daemon; do
        mkdir -m 755 "$root/bin/$folder"
        find -L "/usr/lib/cups/$folder" -mindepth 1 -maxdepth 1 -readable \
            -exec cp -RL --preserve=mode,ownership -t "$root/bin/$folder" {} +
    done
    cp "$source_dir/util/password-key.conf" "$source_dir/core/features/driver-defaults.conf" \
        "$root/etc/"
    chmod 644 "$root"/etc/*
    printf '%s\n' "Listen $root/run/cups.sock" "LogLevel warn" "WebInterface No" "Browsing No" \
        "<Location />" "Order allow,deny" "Allow all" "</Location>" >"$root/cupsd.conf"
    # The default policy users have: CUPS takes some operations of every queue from it.
    sed -n '/^<Policy default>$/,/^<\/Policy>$/p' /usr/share/cups/cupsd.conf.default \
        >>"$root/cupsd.conf"
    grep -q '^<Policy default>$' "$root/cupsd.conf" ||
        fail "no <Policy default> in /usr/share/cups/cupsd.conf.default (cups-daemon)"
    cat "${cupsd_policy:-$source_dir/ppd/corvalith-policy.conf}" >>"$root/cupsd.conf"
    {
        printf '%s\n' "ServerRoot $root" "ServerBin $root/bin"
        cupsd_own_files "$root"
        echo "FileDevice Yes"
    } >"$root/cups-files.conf"
    while read -r variable; do
        printf 'SetEnv %s %s\n' "${variable%%=*}" "${variable#*=}" >>"$root/cups-files.conf"
        export "${variable?}"
    done < <(cupsd_filter_variables "$root")
    # Run as root, cupsd would run filters as a user that cannot reach the test's folders.
    if [ "$(id -u)" = 0 ] && getent passwd lp >/dev/null; then
        printf 'User lp\nGroup lp\n' >>"$root/cups-files.conf"
        cupsd_open_passages "u:$(id -u lp)" "$root"
        # With the one group cupsd gives its filters.
        cupsd_check_reach "the filters' user lp" --reuid=lp --regid=lp --clear-groups -- "$root/bin"
    else
        # The runner administers her own server, in the lpadmin group or not.
        printf 'SystemGroup %s\n' "$(id -gn)" >>"$root/cups-files.conf"
    fi
}

# Fails unless the user $1 names, run with the setpriv options that follow up to --, can pass
# into the folder after them.
cupsd_check_reach() {
    local who=$1 options=()
    shift
    while [ "$1" != -- ]; do options+=("$1") && shift; done
    setpriv "${options[@]}" test -x "$2" ||
        fail "$who cannot reach $2: a folder above the server's does not let it pass"
}

# Lets the access list entry $1 (u:UID or g:GID) pass, and only pass, through each folder of
# the runner's above the server's folder $2 that others may not pass; cupsd_close_passages takes
# each such entry away again.
cupsd_passages=()
cupsd_open_passages() {
    local entry=$1 folder
    command -v setfacl >/dev/null || fail "setfacl is not installed (scripts/install-deps)"
    folder=$(dirname "$2")
    while [ "$folder" != / ]; do
        if [ -O "$folder" ] && [ "$(( 0$(stat -c %a "$folder") & 1 ))" = 0 ]; then
            # Under the folder's lock: tests beside this one change the same folders' lists,
            # and setfacl writes back the whole list it read.
            flock "$folder" setfacl -m "$entry:x" "$folder" ||
                fail "setfacl could not let $entry pass $folder"
            cupsd_passages+=("$entry" "$folder")
        fi
        folder=$(dirname "$folder")
    done
}
# Takes away the entries cupsd_open_passages made, those starting with $1 only when given.
cupsd_close_passages() {
    local i kept=()
    for ((i = 0; i < ${#cupsd_passages[@]}; i += 2)); do
        if [[ "${cupsd_passages[i]}" == "${1:-}"* ]]; then
            flock "${cupsd_passages[i + 1]}" setfacl -x "${cupsd_passages[i]}" \
                "${cupsd_passages[i + 1]}" 2>/dev/null || true
        else
            kept+=("${cupsd_passages[i]}" "${cupsd_passages[i + 1]}")
        fi
    done
    cupsd_passages=(${kept[@]+"${kept[@]}"})
}

# The key pair the job's secrets are sealed to, under $1/keys as an install makes it (the private
# key readable by the filters' group only), and the shipped password-encryption key beside it,
# where the filters' user can read it: the PJL carries the secrets encrypted with it. The
# server's filters get the private key (call before cupsd_start); this shell the public one.
cupsd_secrets_keys() {
    local root=$1 source_dir=$2
    keys=$root/keys
    mkdir -m 755 "$keys"
    (umask 077 && openssl genpkey -algorithm X25519 -out "$keys/secrets-key.pem" 2>/dev/null)
    openssl pkey -in "$keys/secrets-key.pem" -pubout -out "$keys/secrets-key.pub.pem"
    chmod 640 "$keys/secrets-key.pem"
    if [ "$(id -u)" = 0 ] && getent group lp >/dev/null; then chgrp lp "$keys/secrets-key.pem"; fi
    cp "$source_dir/util/password-key.conf" "$keys/"
    chmod 644 "$keys/password-key.conf"
    export CORVALITH_PASSWORD_KEY_FILE=$keys/password-key.conf
    printf '%s\n' "SetEnv CORVALITH_SECRETS_KEY_FILE $keys/secrets-key.pem" \
        "SetEnv CORVALITH_PASSWORD_KEY_FILE $CORVALITH_PASSWORD_KEY_FILE" >>"$root/cups-files.conf"
    export CORVALITH_SECRETS_PUBLIC_KEY_FILE=$keys/secrets-key.pub.pem
}

# Starts the server prepared under $1; sets cupsd_pid and exports CUPS_SERVER. As root the
# server runs in a network namespace of its own with only loopback, so that no filter of it
# can send a packet off the machine (its clients reach it through the socket's path). The array
# cupsd_trace, when set, is a command the server runs under (a tracer).
cupsd_start() {
    local root=$1
    local start=(/usr/sbin/cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf")
    if [ "$(id -u)" = 0 ] && unshare --net true 2>/dev/null; then
        unshare --net sh -c 'ip link set lo up && exec "$@"' sh \
            ${cupsd_trace[@]+"${cupsd_trace[@]}"} "${start[@]}" &
    else
        ${cupsd_trace[@]+"${cupsd_trace[@]}"} "${start[@]}" &
    fi
    cupsd_pid=$!
    for _ in $(seq 100); do [ -S "$root/run/cups.sock" ] && break; sleep 0.1; done
    [ -S "$root/run/cups.sock" ] ||
        fail "cupsd did not start: $(cat "$root/log/error_log" 2>/dev/null)"
    export CUPS_SERVER=$root/run/cups.sock
}

# A TCP listener on loopback beside the socket, for clients that authenticate with a password
# (call before cupsd_start); sets cupsd_tcp to its host:port. Clients reach it through
# cupsd_in_network.
cupsd_listen_tcp() {
    local port
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    echo "Listen 127.0.0.1:$port" >>"$1/cupsd.conf"
    cupsd_tcp=127.0.0.1:$port
}

# Runs the command in the server's network namespace (where its loopback listener is).
cupsd_in_network() {
    if [ "$(readlink "/proc/$cupsd_pid/ns/net")" = "$(readlink /proc/self/ns/net)" ]; then
        "$@"
    else
        nsenter --net="/proc/$cupsd_pid/ns/net" "$@"
    fi
}

# A user of the test's own with the password $2 (none without), in the test's group, which lets
# its members reach the server's socket: the first user's own group (useradd --user-group, made
# with it in one step). Each user is marked as the run's (scripts/test-runs), and before the
# first one the users of runs that have ended (killed mid-way) are removed. Users and group are
# gone when cupsd_remove_users runs (the caller's EXIT trap calls it, before cupsd_cleanup); the
# launcher fails a run that leaves one, or the group, which it knows by its .run/groups.
cupsd_users=() cupsd_group=''
cupsd_add_user() {
    local stale
    . "$source_dir/scripts/test-runs"
    : "${CORVALITH_TEST_RUN:=$(test_run_of $$)}"
    if [ -z "$cupsd_group" ]; then
        mapfile -t stale < <(test_run_users over)
        [ ${#stale[@]} = 0 ] || test_remove_users "${stale[@]}" ||
            fail "could not remove the users that ended runs left: ${stale[*]}"
        test_on_machine useradd --no-create-home --shell /usr/sbin/nologin --user-group \
            --comment "$(test_user_mark "$CORVALITH_TEST_RUN")" "$1" ||
            fail "useradd could not make $1"
        cupsd_group=$1
        [ -z "${CORVALITH_TEST_HOME:-}" ] || echo "$1" >>"$CORVALITH_TEST_HOME/.run/groups"
        [ -z "${root:-}" ] || cupsd_open_passages "g:$(id -g "$1")" "$root"
        [ ! -d "${root:-}/run" ] || cupsd_open_run "$root"
    else
        test_on_machine useradd --no-create-home --shell /usr/sbin/nologin --no-user-group \
            --gid "$cupsd_group" --comment "$(test_user_mark "$CORVALITH_TEST_RUN")" "$1" ||
            fail "useradd could not make $1"
    fi
    cupsd_users+=("$1")
    [ ! -d "${root:-}/run" ] ||
        cupsd_check_reach "the test's user $1" --reuid="$1" --regid="$cupsd_group" --init-groups \
            -- "$root/run"
    [ -z "${2:-}" ] || echo "$1:$2" | test_on_machine chpasswd ||
        fail "chpasswd could not set $1's password"
}
# A password no name tells, for cupsd_add_user.
cupsd_random_password() { head -c 18 /dev/urandom | base64 | tr '+/' 'Kq'; }
cupsd_remove_users() {
    local user files
    [ ${#cupsd_users[@]} -gt 0 ] || return 0
    # What they made in the test's folder goes first: a later user of the same number would own it.
    files=${CORVALITH_TEST_HOME:-${root:-}}
    for user in "${cupsd_users[@]}"; do
        [ -z "$files" ] || find "$files" -xdev -user "$user" -prune -exec rm -rf {} + 2>/dev/null ||
            true
    done
    # No later group of the same number gets the socket.
    if [ -d "${root:-}/run" ]; then chgrp "$(id -g)" "$root/run" && chmod 700 "$root/run"; fi
    cupsd_close_passages g:
    # The launcher fails the run on any left.
    test_remove_users "${cupsd_users[@]}" || echo "could not remove the users ${cupsd_users[*]}" >&2
    cupsd_users=() cupsd_group=
}
# The socket's folder under the server's folder $1 lets the test's group in, once it has one.
cupsd_open_run() {
    [ -n "$cupsd_group" ] || return 0
    chgrp "$cupsd_group" "$1/run"
    chmod 710 "$1/run"
}

# Writes the ipptool request $1: a PostScript Print-Job for the user $2 with the operation
# attribute line $3 (may be empty) and the job options that follow, as lp takes them (-o
# NAME=VALUE, the -o optional).
cupsd_print_job_request() {
    local file=$1 user=$2 extra=$3 word
    shift 3
    {
        echo '{ OPERATION Print-Job'
        echo '  GROUP operation-attributes-tag'
        echo '  ATTR charset attributes-charset utf-8'
        echo '  ATTR naturalLanguage attributes-natural-language en'
        echo '  ATTR uri printer-uri $uri'
        echo "  ATTR name requesting-user-name $user"
        echo '  ATTR mimeMediaType document-format application/vnd.cups-postscript'
        [ -z "$extra" ] || echo "  $extra"
        echo '  GROUP job-attributes-tag'
        for word in "$@"; do
            [ "$word" = -o ] || echo "  ATTR name ${word%%=*} \"${word#*=}\""
        done
        echo '  FILE $filename'
        echo '  STATUS successful-ok }'
    } >"$file"
    chmod 644 "$file"
}

# The job id in ipptool's verbose output $1.
cupsd_ipp_job_id() { sed -n 's/.*job-id (integer) = \([0-9]*\).*/\1/p' "$1" | head -1; }

# Stops the server under $1 and starts it again, as an administrator restarts CUPS after an
# edit of its configuration; its queues and jobs stay.
cupsd_restart() {
    kill "$cupsd_pid"
    wait "$cupsd_pid" 2>/dev/null || true
    rm -f "$1/run/cups.sock"
    cupsd_start "$1"
}

# cupsd_make_root, cupsd_prepare and cupsd_start with our filter $2 in the server's filters.
cupsd_start_with_filter() {
    cupsd_make_root "$1"
    cupsd_prepare "$root" "$source_dir"
    cp "$2" "$root/bin/filter/pstoCorvalith_4080"
    cupsd_start "$root"
}

# Makes the queue Corvalith_Test on our PPD, printing into $root/out/job.prn, with the further
# lpadmin arguments given; sets queue.
cupsd_add_queue() {
    queue=Corvalith_Test
    # lpadmin's warning that PPD files are deprecated is kept for a failure.
    lpadmin -p "$queue" -E -v "file://$root/out/job.prn" -P "$source_dir/ppd/LYN4080_.ppd" "$@" \
        2>"$root/log/lpadmin" || fail "lpadmin could not make the queue: $(cat "$root/log/lpadmin")"
}

# Waits until job $1 has left the queue.
cupsd_wait_job() {
    for _ in $(seq 300); do
        lpstat -o "$queue" 2>/dev/null | grep -q "^$queue-$1 " || return 0
        sleep 0.1
    done
    fail "job $1 did not finish: $(tail -5 "$root/log/error_log")"
}

# Waits until job $1 has stopped, as a filter's failure stops it; $2 is the job_attributes
# program.
cupsd_wait_job_stopped() {
    for _ in $(seq 300); do
        "$2" "$1" 2>/dev/null | grep -qx 'job-state=processing-stopped' && return 0
        sleep 0.1
    done
    fail "job $1 did not stop: $(tail -5 "$root/log/error_log")"
}

# The server's URI of the resource $1 for programs that take a URI (ipptool): the socket's path
# as the host.
cupsd_uri() {
    python3 -c 'import sys, urllib.parse; print("ipp://" + urllib.parse.quote(sys.argv[1], safe="") + sys.argv[2])' \
        "$root/run/cups.sock" "$1"
}

# What corvalith-print and the settings program $2 (through the extension $1; none for a plug-in
# host) keep under $root: the user's settings, the runtime socket and the printer address file.
# The queue's device is a file, so no printer is known and nothing asks a device on the network.
cupsd_settings_environment() {
    mkdir -p "$root"/{config,runtime}
    chmod 700 "$root/runtime"
    export XDG_CONFIG_HOME=$root/config CORVALITH_RUNTIME_DIR=$root/runtime
    export CORVALITH_PRINTER_ADDRESS_FILE=$root/addresses CORVALITH_SETTINGS_PROGRAM=$2
    [ -z "$1" ] || export CORVALITH_PDE_LIBRARY=$1
}
