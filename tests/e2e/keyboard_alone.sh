#!/bin/bash
# A new user with the keyboard alone: Tab into the sample palette, the arrows
# to "Tomato", Enter picks it, Ctrl+A adds it, Tab into the library, the Menu
# key opens the new slot's pop-up and its "Copy(#FFFFFF)" puts the slot's code
# on the clipboard; the Menu key again, "Copy as CSS(&C)" and its rgb item put
# the slot's colour as CSS.
. "$(dirname "$0")/lib.sh"

start_x
make_folder "$(empty_lines 20)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"

# Sixteen Tabs pass the controls and reach the palette's first swatch; Tomato
# is nine rows down and two to the right.
xdotool key --delay 20 $(printf 'Tab %.0s' $(seq 16)) $(printf 'Down %.0s' $(seq 9)) Right Right Return
# The pick wrote the hexadecimal fields; Ctrl+H copies them.
xdotool key ctrl+h
expect_clipboard "FF6347" "Enter on Tomato"

# Waits until the program shows a pop-up beside its window.
wait_popup() {
    local _
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -ge 2 ] && return 0
        sleep 0.05
    done
    fail "$1 opened no pop-up"
}

xdotool key ctrl+a Tab Menu
wait_popup "the Menu key"
xdotool key --delay 50 Down Down Return
expect_clipboard "#FF6347" "Copy(#FFFFFF) of the new slot"

xdotool key Menu
wait_popup "the Menu key, again"
xdotool key --delay 50 c r
expect_clipboard "rgb(255 99 71)" "Copy as CSS, rgb, of the new slot"
grep -q '^"#FF6347",     "255,099,071"' "$folder/color.lib" || fail "color.lib does not hold Tomato"

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
