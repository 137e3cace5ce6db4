#!/bin/bash
# Right after start the red hexadecimal field has the focus with its text
# selected: typed digits replace it, Tab moves on to green, and the copy
# shortcuts, pressed while a field has the focus, put the codes on the real
# clipboard.
. "$(dirname "$0")/lib.sh"

start_x
make_folder "$(slot_line "#FF6347" "255,099,071")$(empty_lines 19)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"

expect_clipboard_after() {
    xdotool key "$1"
    expect_clipboard "$2" "$1"
}

# Black after start-up.
expect_clipboard_after ctrl+t "#000000"

xdotool key f f
expect_clipboard_after ctrl+t "#FF0000"
expect_clipboard_after ctrl+h "FF0000"
expect_clipboard_after ctrl+r "255,0,0"

xdotool key Tab a 0
expect_clipboard_after ctrl+h "FFA000"
expect_clipboard_after ctrl+r "255,160,0"

# One typed character is not a pair yet: the field is copied as it stands.
xdotool key Tab 7
expect_clipboard_after ctrl+t "#FFA07"

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
