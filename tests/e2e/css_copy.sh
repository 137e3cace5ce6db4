#!/bin/bash
# Copy as CSS on the real clipboard: the Edit menu's submenu by its access keys
# takes the current colour; the slot pop-up's submenu takes the slot's colour,
# whatever the current colour is. The colour goes along as colour data.
. "$(dirname "$0")/lib.sh"

# Waits until the program shows this many windows: the main window and its
# open pop-ups.
wait_windows() {
    local count=$1 shown _
    for _ in $(seq 100); do
        shown=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
        [ "$shown" -eq "$count" ] && return 0
        sleep 0.05
    done
    fail "the program does not show $count windows"
}

# The colour data on the clipboard as hexadecimal bytes.
clipboard_colour() {
    xclip -o -selection clipboard -t application/x-color 2>/dev/null | od -An -tx1 | tr -d ' \n'
}

start_x
make_folder "$(empty_lines 20)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"

# Tomato, added to the library as its first slot.
xdotool key f f Tab 6 3 Tab 4 7
xdotool key ctrl+a
xdotool key alt+e
wait_windows 2
xdotool key c r
expect_clipboard "rgb(255 99 71)" "Edit, Copy as CSS, rgb"
xdotool key alt+e c o
expect_clipboard "oklch(69.6% 0.196 32.3)" "Edit, Copy as CSS, oklch"
# Red, green, blue and alpha, 16 bits each, low byte first.
colour=$(clipboard_colour)
[ "$colour" = "ffff63634747ffff" ] || fail "colour data $colour, expected tomato's"

# Another current colour: 00 in red.
xdotool key shift+Tab shift+Tab 0 0
# Its name item is disabled: N leaves the menus open and copies nothing.
xdotool key alt+e c n
wait_windows 3
xdotool key Escape Escape
wait_windows 1
expect_clipboard "oklch(69.6% 0.196 32.3)" "Edit, Copy as CSS, name of a colour without one"
xdotool key alt+e c h
expect_clipboard "hsl(163 100% 19%)" "Edit, Copy as CSS, hsl"

# A right press on the first slot's swatch, 6240 and 120 twips into the client
# area and 495 wide, below the menu bar; the client area is 4935 twips high.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_bar=$((HEIGHT - 329))
xdotool mousemove --window "$window" 432 $((menu_bar + 24)) click 3
wait_windows 2
xdotool key c r
expect_clipboard "rgb(255 99 71)" "slot pop-up, Copy as CSS, rgb"
xdotool mousemove --window "$window" 432 $((menu_bar + 24)) click 3
wait_windows 2
xdotool key c n
expect_clipboard "tomato" "slot pop-up, Copy as CSS, name"

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
