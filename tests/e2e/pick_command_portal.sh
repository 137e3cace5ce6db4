#!/bin/bash
# `tintbox --pick` where an X client may not read the screen (a Wayland
# session): the desktop portal, here a stand-in (fakeportal) on a private
# session bus, picks. Its colour is printed; the user's cancel gives status 1,
# and a picker that ends at once, before anyone could act, status 2 with one
# line; a wait given up with Ctrl+C, kill or a closed terminal gives status 1,
# closes the request and shows no window; without a portal the status is 2
# with one line saying why.
#
#   tests/e2e/pick_command_portal.sh TINTBOX FAKEPORTAL
. "$(dirname "$0")/lib.sh"
fakeportal=$(realpath "${2:?usage: $0 TINTBOX FAKEPORTAL}")
need_tools dbus-daemon xsetroot

test_cleanup() { stop_portal; }

start_pick() {
    make_folder none
    (cd "$folder" && XDG_SESSION_TYPE=wayland exec "$tintbox" --pick "$@") >"$work/out" 2>"$work/err" &
    app_pid=$!
    app_pids+=("$app_pid")
}

# Standard error without the toolkit's note on the root's runtime folder.
said() {
    grep -v '^QStandardPaths: ' "$work/err" || true
}

expect_output() {
    local what=$1 status=$2 out=$3
    wait_exit
    [ "$exit_status" -eq "$status" ] || fail "$what: exit status $exit_status, expected $status ($(cat "$work/err"))"
    [ "$(cat "$work/out")" = "$out" ] || fail "$what: standard output \"$(cat "$work/out")\", expected \"$out\""
}

start_x
start_bus
# What the screen shows is not what the portal answers.
xsetroot -solid '#FFFFFF'

start_portal answer 0.2 0.4 0.6
start_pick --format decimal
expect_output "the portal's colour" 0 "51,102,153"
grep -q "^PickColor parent= " "$work/portal.out" \
    || fail "the portal was asked for a window's dialog: $(cat "$work/portal.out")"
stop_portal

# A quick Escape in the desktop's picker, 0.3 s after the request, whatever
# the code (no back end known here: the time tells).
for response in 1 2; do
    start_portal late "$response" 300
    start_pick
    expect_output "the user's cancel ($response)" 1 ""
    [ -z "$(said)" ] || fail "the user's cancel ($response): $(said)"
    stop_portal
done

# A picker that cannot run answers at once.
start_portal cancel
start_pick
expect_output "a picker that cannot run" 2 ""
[ "$(said | wc -l)" -eq 1 ] || fail "a picker that cannot run: not one line: $(cat "$work/err")"
grep -q "^tintbox: Cannot pick from the screen: the desktop's colour picker cannot run here" "$work/err" \
    || fail "a picker that cannot run: $(cat "$work/err")"
stop_portal

# No picker shows and the wait has no end: the signals give it up, with no
# window of the program's own shown meanwhile.
for signal in INT TERM HUP; do
    start_portal never
    start_pick --format hex
    for _ in $(seq 100); do
        grep -q "^PickColor" "$work/portal.out" && break
        sleep 0.05
    done
    sleep 0.5
    [ -z "$(xdotool search --all --pid "$app_pid" --onlyvisible 2>/dev/null)" ] \
        || fail "SIG$signal: a window shows while the desktop's picker would"
    kill -s "$signal" "$app_pid"
    expect_output "the wait given up (SIG$signal)" 1 ""
    [ -z "$(said)" ] || fail "SIG$signal: $(said)"
    grep -q "^Close /org/freedesktop/portal/desktop/request/" "$work/portal.out" \
        || fail "SIG$signal: the request was not closed: $(cat "$work/portal.out")"
    stop_portal
done

start_pick --format hex
expect_output "no portal" 2 ""
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "no portal: standard error is not one line: $(cat "$work/err")"
grep -q "^tintbox: Cannot pick from the screen: no desktop portal" "$work/err" \
    || fail "no portal: $(cat "$work/err")"

echo "PASS"
