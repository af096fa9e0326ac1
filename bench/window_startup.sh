#!/usr/bin/env bash
# Start-up of the settings window: the settings program started on its own (it edits the default
# settings), on a private X server with the GUI tests' fixed environment (corvalith-xvfb-run).
# Each run times exec to the first map of its main window (an X client watching the root window
# sees the map) and the program's CPU time until then, then reads the resident memory once the window has shown for a second with only
# the General panel, and ends the program. The first run fills the font and theme caches of the
# launcher's fresh folders (cold); the median of the others is the warm start.
#   bench/window_startup.sh [build folder, default build/release]
# CORVALITH_BENCH_RUNS sets the number of runs (default 6). Pin it to one core for figures:
#   taskset -c 7 bench/window_startup.sh
set -euo pipefail
build=${1:-build/release}
. "$(dirname "$0")/test_home.sh"
program=$(realpath "$build/wxUI/program/Corvalith_4080_ui")
launcher=$(realpath "$build/wxUI/testing/corvalith-xvfb-run")
command -v xev >/dev/null || { echo "xev is missing (x11-utils)" >&2; exit 1; }
script=$(mktemp)
trap 'rm -f "$script"' EXIT
cat >"$script" <<'PY'
import os, queue, signal, statistics, subprocess, sys, threading, time
program, runs = sys.argv[1], int(sys.argv[2])

# Every map of a top-level window the window manager may see, with the time it was reported.
watcher = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                           text=True)
maps = queue.Queue()
def watch():
    for line in watcher.stdout:
        if line.startswith("MapNotify"):
            details = next(watcher.stdout)
            if "override NO" in details:
                maps.put(time.monotonic())
threading.Thread(target=watch, daemon=True).start()
time.sleep(0.5)  # the watcher's selection is in place before the first program starts

def cpu_ms(pid):
    """User and system time of the process so far, in ms (the kernel counts in clock ticks)."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")

def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    sys.exit("no resident size")

mapped, cpu, resident = [], [], []
for _ in range(runs):
    started = time.monotonic()
    settings = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped.append((maps.get(timeout=60) - started) * 1000)
        cpu.append(cpu_ms(settings.pid))
    except queue.Empty:
        settings.kill()
        sys.exit("the settings window did not show within 60 s")
    time.sleep(1)
    resident.append(resident_mib(settings.pid))
    settings.send_signal(signal.SIGTERM)
    settings.wait()
    while not maps.empty():
        maps.get()
watcher.terminate()

warm = mapped[1:] or mapped
warm_cpu = cpu[1:] or cpu
print(f"settings window, {runs} runs (the first cold):")
print(f"  exec to mapped window ms: cold {mapped[0]:.0f}, warm median {statistics.median(warm):.0f}"
      f" (min {min(warm):.0f}, max {max(warm):.0f})")
print(f"  CPU ms of the program until then: cold {cpu[0]:.0f}, warm median"
      f" {statistics.median(warm_cpu):.0f}")
print(f"  resident MiB with the General panel: median {statistics.median(resident):.1f}"
      f" (max {max(resident):.1f})")
PY
"$launcher" python3 "$script" "$program" "${CORVALITH_BENCH_RUNS:-6}"
