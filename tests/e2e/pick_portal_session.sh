#!/bin/bash
# An X client on a Wayland desktop may not read the screen, so the program asks
# the desktop portal: here a stand-in (fakeportal) on a private session bus,
# with XDG_SESSION_TYPE=wayland. The answered colour shows; a wait given up
# by asking again changes nothing and shows nothing; without a portal a message
# box says so and the program goes on.
#
#   tests/e2e/pick_portal_session.sh TINTBOX FAKEPORTAL
. "$(dirname "$0")/lib.sh"
fakeportal=$(realpath "${2:?usage: $0 TINTBOX FAKEPORTAL}")
need_tools dbus-daemon xsetroot

test_cleanup() { stop_portal; }

start_x
start_bus
# What the screen shows is not what the portal answers.
xsetroot -solid '#FFFFFF'
make_folder "$(empty_lines 20)"
XDG_SESSION_TYPE=wayland start_program
window=$(wait_window Tintbox)

# An answer.
start_portal answer 0.2 0.4 0.6
focus_window "$window"
xdotool key ctrl+e
for _ in $(seq 100); do
    grep -q "^PickColor parent=x11:" "$work/portal.out" && break
    sleep 0.05
done
grep -q "^PickColor parent=x11:" "$work/portal.out" || fail "the portal was not asked: $(cat "$work/portal.out")"
focus_window "$window"
xdotool key ctrl+t
expect_clipboard "#336699" "the portal's colour"
stop_portal

# A wait without end, where no picker shows: no window of the program's own
# shows meanwhile, and Ctrl+E again closes the request and asks anew.
start_portal never
focus_window "$window"
xdotool key ctrl+e
for _ in $(seq 100); do
    grep -q "^PickColor" "$work/portal.out" && break
    sleep 0.05
done
sleep 1
[ "$(xdotool search --all --pid "$app_pid" --onlyvisible | wc -l)" -eq 1 ] \
    || fail "a window besides the main one shows during the wait"
focus_window "$window"
xdotool key ctrl+e
for _ in $(seq 100); do
    [ "$(grep -c "^PickColor" "$work/portal.out")" -eq 2 ] && break
    sleep 0.05
done
[ "$(grep -c "^PickColor" "$work/portal.out")" -eq 2 ] || fail "the portal was not asked again: $(cat "$work/portal.out")"
grep -q "^Close /org/freedesktop/portal/desktop/request/" "$work/portal.out" \
    || fail "the request was not closed: $(cat "$work/portal.out")"
focus_window "$window"
xdotool key ctrl+t
expect_clipboard "#336699" "the colour after the wait given up"
stop_portal

# No portal.
focus_window "$window"
xdotool key ctrl+e
box=$(wait_message_box)
close_message_box "$box"
focus_window "$window"
xdotool key ctrl+t
expect_clipboard "#336699" "the colour after no portal"

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
