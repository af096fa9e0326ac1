# What the maintainer scripts know of the driver's queues.
printers=/etc/cups/printers.conf

# Whether the queue's PPD runs the driver's filter.
is_driver_queue() {
    grep -q '^\*cupsFilter2\?: .* pstoCorvalith_4080"' "/etc/cups/ppd/$1.ppd" 2>/dev/null
}

# Each queue of printers.conf with its operation policy, a line each.
queue_policies() {
    [ -f "$printers" ] || return 0
    awk '/^<(Default)?Printer / { name = $2; sub(/>$/, "", name); policy = "default" }
        $1 == "OpPolicy" { policy = $2 }
        /^<\/(Default)?Printer>/ { print name, policy }' "$printers"
}

# While cupsd runs, its files lag seconds behind what it was told (a queue just deleted is
# still in printers.conf), and `lpadmin -p` makes any queue it is given: so the queues that are
# there are the ones cupsd names. Fails when it does not run or no CUPS client can ask it; then
# the files are what there is.
cupsd_queues() {
    [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ] || return 1
    LC_ALL=C lpstat -e
}
if queues_now=$(cupsd_queues); then
    cupsd_runs=yes
    queue_exists() { printf '%s\n' "$queues_now" | grep -qxF -- "$1"; }
else
    cupsd_runs=
    queue_exists() { true; }
fi
