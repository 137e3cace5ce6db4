#!/bin/bash
# Picking a colour from the screen of an X server, as a user does: Ctrl+E or
# the Edit menu, the loupe beside the pointer, a click on the root window's
# colour outside the window or on another program's window. The fields (by
# Ctrl+T and Ctrl+R), the preview's own pixels and "Add to Library(&A)" then
# hold that colour. Escape and a right click change nothing, and pixels of the
# program's own window can be picked.
. "$(dirname "$0")/lib.sh"
need_tools xsetroot xwd xwininfo xlogo od

other_pid=""
test_cleanup() {
    if [ -n "$other_pid" ]; then
        kill "$other_pid" 2>/dev/null || true
        wait "$other_pid" 2>/dev/null || true
    fi
}

start_x
make_folder "$(empty_lines 20)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"
window_position "$window"
main_x=$win_x
main_y=$win_y

expect_colour() {
    local hex=$1 decimal=$2 what=$3
    focus_window "$window"
    xdotool key ctrl+t
    expect_clipboard "#$hex" "$what, Ctrl+T"
    xdotool key ctrl+r
    expect_clipboard "$decimal" "$what, Ctrl+R"
}

# Ctrl+E, a click on the root window outside the program's window.
xsetroot -solid '#3A7BC8'
xdotool mousemove 40 40
xdotool key ctrl+e
loupe=$(wait_loupe)
xdotool mousemove 30 20
check_loupe "$loupe" 30 20 3A7BC8
xdotool click 1
wait_no_loupe
expect_colour 3A7BC8 "58,123,200" "Ctrl+E and a click"

# The preview shows it: its middle, whatever the menu bar's height.
snapshot
[ "$(pixel $((main_x + 266)) $((main_y + 80)))" = 3A7BC8 ] || fail "the preview shows $(pixel $((main_x + 266)) $((main_y + 80)))"

# Add to Library stores it.
xdotool key ctrl+a
expected_line=$(printf '"#3A7BC8",     "058,123,200"\r')
for _ in $(seq 100); do
    [ "$(head -n1 "$folder/color.lib")" = "$expected_line" ] && break
    sleep 0.05
done
[ "$(head -n1 "$folder/color.lib")" = "$expected_line" ] || fail "color.lib's first slot: $(head -n1 "$folder/color.lib" | od -c)"

# The Edit menu's item, chosen by its access keys.
xsetroot -solid '#D2691E'
xdotool key alt+e
sleep 0.2
xdotool key s
wait_loupe >/dev/null
xdotool mousemove 1200 980
sleep 0.2
xdotool click 1
wait_no_loupe
expect_colour D2691E "210,105,30" "Edit menu"

# Another program's window, of one colour all over.
xlogo -geometry 160x120+40+760 -bg '#2E8B57' -fg '#2E8B57' >/dev/null 2>&1 &
other_pid=$!
for _ in $(seq 100); do
    snapshot
    [ "$(pixel 120 820)" = 2E8B57 ] && break
    sleep 0.05
done
[ "$(pixel 120 820)" = 2E8B57 ] || fail "the other program's window does not show"
focus_window "$window"
xdotool key ctrl+e
wait_loupe >/dev/null
xdotool mousemove 120 820
sleep 0.2
xdotool click 1
wait_no_loupe
expect_colour 2E8B57 "46,139,87" "another program's window"
test_cleanup
other_pid=""
xsetroot -solid '#D2691E'
xdotool key ctrl+e
wait_loupe >/dev/null
xdotool mousemove 1200 980
sleep 0.2
xdotool click 1
wait_no_loupe
expect_colour D2691E "210,105,30" "the root window again"

# Escape and a right click give up.
xsetroot -solid '#000080'
for give_up in "key Escape" "click 3"; do
    xdotool key ctrl+e
    wait_loupe >/dev/null
    xdotool mousemove 60 60
    sleep 0.2
    xdotool $give_up
    wait_no_loupe
    expect_colour D2691E "210,105,30" "$give_up"
done

# The program's own pixels: the preview, then the library slot that holds the
# first colour. The root window around them is of another colour.
snapshot
top=""
for y in $(seq "$main_y" $((main_y + 80))); do
    if [ "$(pixel $((main_x + 266)) "$y")" = D2691E ]; then top=$y; break; fi
done
[ -n "$top" ] || fail "the preview's top edge was not found"
xdotool key ctrl+e
wait_loupe >/dev/null
xdotool mousemove $((main_x + 200)) $((top + 20))
sleep 0.2
xdotool click 1
wait_no_loupe
expect_colour D2691E "210,105,30" "the preview"
# The first slot's swatch: 33 pixels square at 416, 8 of the client area,
# whose top is the preview's.
xdotool key ctrl+e
wait_loupe >/dev/null
xdotool mousemove $((main_x + 432)) $((top + 24))
sleep 0.2
xdotool click 1
wait_no_loupe
expect_colour 3A7BC8 "58,123,200" "the first library slot"

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
