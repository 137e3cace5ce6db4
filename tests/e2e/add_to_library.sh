#!/bin/bash
# Ctrl+A while a text field has the focus adds the current colour to the
# library, and "color.lib" at once holds it in the next free slot, every line in
# the program's own layout. Ctrl+P then leaves a file of 20 empty slots.
. "$(dirname "$0")/lib.sh"

start_x
# The first line has its blanks before the comma, which the reader accepts.
make_folder "\"#FFA500\"     ,\"255,165,000\"\r\n$(slot_line "#05A0FF" "005,160,255")$(empty_lines 18)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"

xdotool key f f Tab 6 3 Tab 4 7
xdotool key ctrl+a
expect_library "Ctrl+A" "$(slot_line "#FFA500" "255,165,000")$(slot_line "#05A0FF" "005,160,255")$(slot_line "#FF6347" "255,099,071")$(empty_lines 17)"

xdotool key ctrl+p
expect_library "Ctrl+P" "$(empty_lines 20)"
[ "$(stat -c %s "$folder/color.lib")" -eq 580 ] || fail "an empty library is not 580 bytes"

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
