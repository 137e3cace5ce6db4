#!/bin/bash
# Start-up benchmark: Tintbox against a bare Qt main window (the floor), under a
# private Xvfb, as a user meets them.
#
#   bench/startup.sh [BUILD_DIR]      (default: build/, which must hold app/tintbox)
#   RUNS=N     pairs to run (default 15, at least 10)
#   SETTLE=S   seconds a window is left running after it was mapped (default 1)
#   TINTBOX=F  the program to measure (default BUILD_DIR/app/tintbox), e.g. a
#              copy kept from before a change
#   ARGS=A     arguments for the program measured (not the floor), e.g.
#              "--pick": then its first window is the loupe, which bypasses the
#              window manager, and the watcher looks at such windows too
#
# The floor and Tintbox run alternately, each start in a fresh folder seeded with
# a full 20-slot "color.lib". For every start it measures:
#   - the time from just before the fork/exec to the MapNotify of the program's
#     main window on the X server;
#   - the time from just before the fork/exec to the first complete paint of
#     that window: the moment the drawing done into it first covers every one
#     of its pixels. A complete paint that leaves the window's top row all
#     black does not count: on a busy machine Qt at times puts its unpainted
#     backing store into a new window a few milliseconds before its first real
#     paint (the runs say how often);
#   - the processor time the program had used by its first complete paint (all
#     its threads, from /proc/PID/task/*/schedstat), which other load on the
#     machine disturbs less;
#   - the peak resident memory (VmHWM of /proc/PID/status), read once the
#     window has been painted and left alone for SETTLE seconds.
# It prints each pair, the medians, and the medians of the ratios pair by pair
# against the goals.
#
# Map and paint are seen without polling: one watcher (bench/paintwatch, built
# here like the floor), started once, listens to the root window's
# substructure, makes an X DAMAGE object for every new top-level window, and
# writes each map and each first complete paint, with the time it saw it, to
# a pipe that this script blocks on; $EPOCHREALTIME needs no fork. Nothing is
# spawned while a program starts, so the watcher costs the measured program
# nothing, and every program pays the same fork and exec. There is no window
# manager: the map is the server mapping the window, not a manager's decision.
#
# The first, uncounted start of each program is watched once more closely: the
# watcher reads the window's pixels at its first complete paint and again half
# a second later, and the run stops unless they are the same, that is unless
# the first complete paint already showed what the window goes on showing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-15}
settle=${SETTLE:-1}
tintbox=${TINTBOX:-$build/app/tintbox}
read -r -a tintbox_args <<<"${ARGS:-}"
watch_options=()
[ "${#tintbox_args[@]}" -eq 0 ] || watch_options=(--popups)

if [ ! -x "$tintbox" ]; then
    echo "startup.sh: $tintbox is missing; build Tintbox first" >&2
    exit 2
fi
if [ "$runs" -lt 10 ]; then
    echo "startup.sh: RUNS must be at least 10" >&2
    exit 2
fi
if [ "$settle" != "${settle%%.*}" ] || [ "$settle" -lt 1 ]; then
    echo "startup.sh: SETTLE must be a whole number of seconds, at least 1" >&2
    exit 2
fi
for tool in Xvfb cmake pkg-config; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 2; }
done
if ! pkg-config --exists xcb-damage; then
    echo "startup.sh: the XCB DAMAGE library is missing (Debian package libxcb-damage0-dev)" >&2
    exit 2
fi

# The floor, built with the same compiler and build type as Tintbox.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
floor_build=$build/bench-floor
cmake -S "$root/bench/floor" -B "$floor_build" -G Ninja -DCMAKE_BUILD_TYPE="${build_type:-Release}" >/dev/null
cmake --build "$floor_build" >/dev/null
floor=$floor_build/tintbox_floor
watch_build=$build/bench-paintwatch
cmake -S "$root/bench/paintwatch" -B "$watch_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$watch_build" >/dev/null
paintwatch=$watch_build/paintwatch

work=$(mktemp -d)
xvfb_pid=""
watch_pid=""
bus_pid=""
cleanup() {
    [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null || true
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

# Starts the watcher, with any options, on a pipe of its own that descriptor 4
# reads, and waits until it listens.
start_watch() {
    local line
    if [ -n "$watch_pid" ]; then
        kill "$watch_pid" 2>/dev/null || true
        wait "$watch_pid" 2>/dev/null || true
        exec 4<&-
    fi
    rm -f "$work/events"
    mkfifo "$work/events"
    "$paintwatch" "$@" >"$work/events" &
    watch_pid=$!
    exec 4<"$work/events"
    read -r -t 30 -u 4 line || true
    if [ "$line" != ready ]; then
        echo "startup.sh: the paint watcher did not start" >&2
        exit 1
    fi
}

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

# Starts one program in a fresh folder; sets map_us, paint_us, cpu_used_us,
# hwm_kb and blank (1 if the window was first drawn whole unpainted). With
# "check" as second argument it also waits for the watcher's verdict on the
# window's pixels (the watcher must run with --check).
run_once() {
    local program=$1 checking=${2:-} folder kind window="" id usec verdict="" t0 t_map="" t_paint="" pid
    local -a args=()
    [ "$program" = "$tintbox" ] && args=("${tintbox_args[@]}")
    folder=$(mktemp -d "$work/run.XXXXXX")
    cp "$library" "$folder/color.lib"
    drain_events
    cd "$folder"
    t0=$EPOCHREALTIME
    "$program" "${args[@]}" >"$folder/out.log" 2>&1 &
    pid=$!
    # The program's window is the first one mapped; a window whose drawing
    # never covers it ends the wait after 30 seconds without an event.
    blank=0
    while read -r -t 30 -u 4 kind id usec _; do
        case $kind in
        map) [ -z "$window" ] && { window=$id; t_map=$usec; } ;;
        blank) [ "$id" = "$window" ] && blank=1 ;;
        paint) [ "$id" = "$window" ] && { t_paint=$usec; break; } ;;
        esac
    done
    cpu_used_us=$(cpu_us "$pid")
    cd "$work"
    if [ -z "$t_map" ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "startup.sh: $program mapped no window" >&2
        cat "$folder/out.log" >&2
        exit 1
    fi
    if [ -z "$t_paint" ]; then
        echo "startup.sh: the drawing into the window of $program never covered all of it within 30 s" >&2
        kill "$pid" 2>/dev/null || true
        exit 1
    fi
    if [ -n "$checking" ]; then
        while read -r -t 30 -u 4 kind id verdict _; do
            [ "$kind" = check ] && [ "$id" = "$window" ] && break
        done
        if [ "$verdict" != same ]; then
            echo "startup.sh: the first complete paint of $program is not what its window shows later (${verdict:-no verdict})" >&2
            kill "$pid" 2>/dev/null || true
            exit 1
        fi
    fi
    sleep "$settle"
    hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    local start_us=$(( $(microseconds "$t0") ))
    map_us=$(( t_map - start_us ))
    paint_us=$(( t_paint - start_us ))
    rm -rf "$folder"
}

# One start of each, not counted: the page cache and the font caches are warm
# for both afterwards. These starts also check that the first complete paint
# shows what the window goes on showing.
start_watch --check 500 "${watch_options[@]}"
run_once "$floor" check
run_once "$tintbox" check
start_watch "${watch_options[@]}"

echo "Start-up on Xvfb $DISPLAY ($session_bus), $runs pairs, window left ${settle}s before the memory reading"
[ "${#tintbox_args[@]}" -eq 0 ] || echo "Tintbox started with: ${tintbox_args[*]}"
echo "(first complete paint checked: it shows what the window shows half a second later, for both)"
printf '%4s  %8s %8s %6s  %8s %8s %6s  %8s %8s %6s  %9s %9s %6s\n' pair \
    "map ms" tintbox ratio "paint ms" tintbox ratio "cpu ms" tintbox ratio "floor KiB" tintbox ratio
: >"$work/results"
blanks=0
for n in $(seq 1 "$runs"); do
    run_once "$floor"; floor_map=$map_us; floor_paint=$paint_us; floor_cpu=$cpu_used_us; floor_kb=$hwm_kb
    blanks=$((blanks + blank))
    run_once "$tintbox"; tintbox_map=$map_us; tintbox_paint=$paint_us; tintbox_cpu=$cpu_used_us; tintbox_kb=$hwm_kb
    blanks=$((blanks + blank))
    echo "$floor_map $tintbox_map $floor_paint $tintbox_paint $floor_cpu $tintbox_cpu $floor_kb $tintbox_kb" >>"$work/results"
    echo "$n $floor_map $tintbox_map $floor_paint $tintbox_paint $floor_cpu $tintbox_cpu $floor_kb $tintbox_kb" | awk '{
        printf "%4d  %8.1f %8.1f %6.3f  %8.1f %8.1f %6.3f  %8.1f %8.1f %6.3f  %9d %9d %6.3f\n", $1,
            $2 / 1000, $3 / 1000, $3 / $2, $4 / 1000, $5 / 1000, $5 / $4,
            $6 / 1000, $7 / 1000, $7 / $6, $8, $9, $9 / $8 }'
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$1" '{ print $c / 1000 }' "$work/results" | median; }
ratio_median() { awk -v a="$1" -v b="$2" '{ print $b / $a }' "$work/results" | median; }
floor_map_ms=$(column_median 1); tintbox_map_ms=$(column_median 2)
floor_paint_ms=$(column_median 3); tintbox_paint_ms=$(column_median 4)
floor_cpu_ms=$(column_median 5); tintbox_cpu_ms=$(column_median 6)
floor_kb=$(awk '{ print $7 }' "$work/results" | median)
tintbox_kb=$(awk '{ print $8 }' "$work/results" | median)
map_ratio=$(ratio_median 1 2)
paint_ratio=$(ratio_median 3 4)
cpu_ratio=$(ratio_median 5 6)
memory_ratio=$(ratio_median 7 8)

echo
echo "windows first drawn whole unpainted (not counted as the first complete paint): $blanks of $((2 * runs)) starts"
printf 'median time to a mapped window:          floor %.1f ms, tintbox %.1f ms\n' "$floor_map_ms" "$tintbox_map_ms"
printf 'median time to the first complete paint: floor %.1f ms, tintbox %.1f ms\n' "$floor_paint_ms" "$tintbox_paint_ms"
printf 'median processor time by then:           floor %.1f ms, tintbox %.1f ms\n' "$floor_cpu_ms" "$tintbox_cpu_ms"
printf 'median peak resident memory:             floor %d KiB, tintbox %d KiB\n' "$floor_kb" "$tintbox_kb"
awk -v p="$paint_ratio" -v m="$map_ratio" -v k="$memory_ratio" -v c="$cpu_ratio" 'BEGIN {
    printf "median of pair ratios against the floor:\n"
    printf "  first complete paint %.3f (goal <= 1.05: %s)\n", p, (p <= 1.05 ? "met" : "missed")
    printf "  map                  %.3f (goal <= 1.03: %s)\n", m, (m <= 1.03 ? "met" : "missed")
    printf "  peak memory          %.3f (goal <= 1.03: %s)\n", k, (k <= 1.03 ? "met" : "missed")
    printf "  processor time by the first complete paint %.3f\n", c
}'
