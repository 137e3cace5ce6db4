#!/bin/bash
# Start-up benchmark: Tintbox against a bare Qt main window (the floor), under a
# private Xvfb, as a user meets them.
#
#   bench/startup.sh [BUILD_DIR]      (default: build/, which must hold app/tintbox)
#   RUNS=N     pairs to run (default 15, at least 10)
#   SETTLE=S   seconds a window is left running after it was mapped (default 1)
#   TINTBOX=F  the program to measure (default BUILD_DIR/app/tintbox), e.g. a
#              copy kept from before a change
#
# The floor and Tintbox run alternately, each start in a fresh folder seeded with
# a full 20-slot "color.lib". For every start it measures:
#   - the time from just before the fork/exec to the MapNotify of the program's
#     main window on the X server;
#   - the processor time the program had used by then (all its threads, from
#     /proc/PID/task/*/schedstat), which other load on the machine disturbs less;
#   - the peak resident memory (VmHWM of /proc/PID/status), read once the
#     window has been mapped, painted and left alone for SETTLE seconds.
# It prints each pair, the medians, and the medians of the ratios pair by pair.
#
# The map is seen without polling: one xev, started once, watches the root
# window's substructure and writes every map to a pipe that this script blocks
# on; $EPOCHREALTIME needs no fork. Nothing is spawned while a program starts,
# so the watcher costs the measured program nothing, and every program pays the
# same fork and exec. There is no window manager: the map is the server mapping
# the window, not a manager's decision.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-15}
settle=${SETTLE:-1}
tintbox=${TINTBOX:-$build/app/tintbox}

if [ ! -x "$tintbox" ]; then
    echo "startup.sh: $tintbox is missing; build Tintbox first" >&2
    exit 2
fi
if [ "$runs" -lt 10 ]; then
    echo "startup.sh: RUNS must be at least 10" >&2
    exit 2
fi
for tool in Xvfb xev cmake; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 2; }
done

# The floor, built with the same compiler and build type as Tintbox.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
floor_build=$build/bench-floor
cmake -S "$root/bench/floor" -B "$floor_build" -G Ninja -DCMAKE_BUILD_TYPE="${build_type:-Release}" >/dev/null
cmake --build "$floor_build" >/dev/null
floor=$floor_build/tintbox_floor

work=$(mktemp -d)
xvfb_pid=""
xev_pid=""
bus_pid=""
cleanup() {
    [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server on a display number it picks itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

session_bus="none"
if command -v dbus-daemon >/dev/null; then
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$work/bus.address" 4>"$work/bus.pid"
    bus_pid=$(head -n1 "$work/bus.pid")
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
    session_bus="private session bus"
else
    unset DBUS_SESSION_BUS_ADDRESS
fi

mkfifo "$work/events"
xev -root -event substructure >"$work/events" &
xev_pid=$!
exec 4<"$work/events"

# A full library: 20 filled slots.
library="$work/color.lib"
: >"$library"
for i in $(seq 0 19); do
    r=$(( (i * 13) % 256 )); g=$(( (i * 71 + 40) % 256 )); b=$(( (255 - i * 9) % 256 ))
    printf '"#%02X%02X%02X",     "%03d,%03d,%03d"\r\n' "$r" "$g" "$b" "$r" "$g" "$b" >>"$library"
done

microseconds() { local t=${1/[.,]/}; echo $((10#$t)); }

drain_events() {
    local line
    while read -r -t 0.2 -u 4 line; do :; done
}

# Processor time of all threads of a process in microseconds, without a fork.
cpu_us() {
    local stat ns total=0
    for stat in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$stat" || true
        total=$((total + ns))
    done
    echo $((total / 1000))
}

# Starts one program in a fresh folder; sets elapsed_us, cpu_used_us and hwm_kb.
run_once() {
    local program=$1 folder line mapped="" t0 t1 pid
    folder=$(mktemp -d "$work/run.XXXXXX")
    cp "$library" "$folder/color.lib"
    drain_events
    cd "$folder"
    t0=$EPOCHREALTIME
    "$program" >"$folder/out.log" 2>&1 &
    pid=$!
    while read -r -t 30 -u 4 line; do
        case $line in
        MapNotify*) mapped=yes; t1=$EPOCHREALTIME; break ;;
        esac
    done
    cpu_used_us=$(cpu_us "$pid")
    cd "$work"
    if [ -z "$mapped" ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "startup.sh: $program mapped no window" >&2
        cat "$folder/out.log" >&2
        exit 1
    fi
    sleep "$settle"
    hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    elapsed_us=$(( $(microseconds "$t1") - $(microseconds "$t0") ))
    rm -rf "$folder"
}

# One start of each, not counted: the page cache and the font caches are warm
# for both afterwards.
run_once "$floor"
run_once "$tintbox"

echo "Start-up on Xvfb $DISPLAY ($session_bus), $runs pairs, window left ${settle}s before the memory reading"
printf '%4s  %9s %9s %6s  %9s %9s %6s  %9s %9s %6s\n' pair "floor ms" "tintbox" ratio \
    "cpu ms" "tintbox" ratio "floor KiB" "tintbox" ratio
: >"$work/results"
for n in $(seq 1 "$runs"); do
    run_once "$floor"; floor_us=$elapsed_us; floor_cpu=$cpu_used_us; floor_kb=$hwm_kb
    run_once "$tintbox"; tintbox_us=$elapsed_us; tintbox_cpu=$cpu_used_us; tintbox_kb=$hwm_kb
    echo "$floor_us $tintbox_us $floor_kb $tintbox_kb $floor_cpu $tintbox_cpu" >>"$work/results"
    echo "$n $floor_us $tintbox_us $floor_cpu $tintbox_cpu $floor_kb $tintbox_kb" | awk '{
        printf "%4d  %9.1f %9.1f %6.3f  %9.1f %9.1f %6.3f  %9d %9d %6.3f\n", $1,
            $2 / 1000, $3 / 1000, $3 / $2, $4 / 1000, $5 / 1000, $5 / $4, $6, $7, $7 / $6 }'
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
floor_ms=$(awk '{ print $1 / 1000 }' "$work/results" | median)
tintbox_ms=$(awk '{ print $2 / 1000 }' "$work/results" | median)
time_ratio=$(awk '{ print $2 / $1 }' "$work/results" | median)
floor_kb=$(awk '{ print $3 }' "$work/results" | median)
tintbox_kb=$(awk '{ print $4 }' "$work/results" | median)
memory_ratio=$(awk '{ print $4 / $3 }' "$work/results" | median)
floor_cpu_ms=$(awk '{ print $5 / 1000 }' "$work/results" | median)
tintbox_cpu_ms=$(awk '{ print $6 / 1000 }' "$work/results" | median)
cpu_ratio=$(awk '{ print $6 / $5 }' "$work/results" | median)

echo
printf 'median time to a mapped window: floor %.1f ms, tintbox %.1f ms\n' "$floor_ms" "$tintbox_ms"
printf 'median processor time by then:  floor %.1f ms, tintbox %.1f ms\n' "$floor_cpu_ms" "$tintbox_cpu_ms"
printf 'median peak resident memory:    floor %d KiB, tintbox %d KiB\n' "$floor_kb" "$tintbox_kb"
awk -v t="$time_ratio" -v c="$cpu_ratio" -v m="$memory_ratio" 'BEGIN {
    printf "median of pair ratios:          time %.3f (goal <= 1.05: %s), processor time %.3f,\n",
        t, (t <= 1.05 ? "met" : "missed"), c
    printf "                                memory %.3f (goal <= 1.10: %s)\n",
        m, (m <= 1.10 ? "met" : "missed")
}'
