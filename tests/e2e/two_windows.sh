#!/bin/bash
# Two programs started in one folder share its "color.lib". A colour added in
# one is kept when the other is closed from its title bar, deletes a slot or
# adds one, whichever closes first; a delete in one removes the colour it chose
# even when the other has moved it meanwhile; and after every step both
# windows show what the file holds.
#
#   tests/e2e/two_windows.sh TINTBOX TITLEBARCLOSE
. "$(dirname "$0")/lib.sh"
titlebarclose=$(realpath "${2:?usage: $0 TINTBOX TITLEBARCLOSE}")

tomato=$(slot_line "#FF6347" "255,099,071")
white=$(slot_line "#FFFFFF" "255,255,255")
plum=$(slot_line "#DDA0DD" "221,160,221")
gold=$(slot_line "#FFD700" "255,215,000")
# Sample swatches of these colours.
Tomato=92 White=2 Plum=128 Gold=74
a_pid="" b_pid=""

# Window A at the top of the screen, B below it, so that neither hides the
# other's library panel.
start_a() {
    start_program A
    a_pid=$app_pid
    a_win=$(wait_window Tintbox "$a_pid")
    xdotool windowmove --sync "$a_win" 0 0
}
start_b() {
    start_program B
    b_pid=$app_pid
    b_win=$(wait_window Tintbox "$b_pid")
    xdotool windowmove --sync "$b_win" 0 440
}

add_in() {
    focus_window "$1"
    click_sample "$1" "$2"
    xdotool key ctrl+a
}

close_from_title_bar() {
    "$titlebarclose" "$1" || fail "cannot close window $1"
    wait_exit "$2"
    [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after the title-bar close"
}

# Both windows, where they run, show these codes.
expect_views() {
    local what=$1 codes=$2
    [ -n "$a_pid" ] && expect_shown "$what, window A" "$a_win" "$a_pid" "$codes"
    [ -n "$b_pid" ] && expect_shown "$what, window B" "$b_win" "$b_pid" "$codes"
    true
}

start_x
make_folder "$(empty_lines 20)"
start_a
start_b
expect_views "at start" ""

# The steps of the report: add in A, close B from its title bar.
add_in "$a_win" $Tomato
expect_library "add in A" "$tomato$(empty_lines 19)"
expect_views "add in A" "#FF6347"
close_from_title_bar "$b_win" "$b_pid"
b_pid=""
expect_library "B closed after A added" "$tomato$(empty_lines 19)"
expect_views "B closed after A added" "#FF6347"

# A closed after B added.
start_b
expect_views "B started again" "#FF6347"
add_in "$b_win" $White
expect_library "add in B" "$tomato$white$(empty_lines 18)"
close_from_title_bar "$a_win" "$a_pid"
a_pid=""
expect_library "A closed after B added" "$tomato$white$(empty_lines 18)"
start_a
expect_views "A started again" "#FF6347 #FFFFFF"

# A delete in B, an add in A, an initialise in B.
click_slot "$b_win" 0 3
wait_popup "$b_pid" >/dev/null
xdotool key d
expect_library "delete in B" "$white$(empty_lines 19)"
expect_views "delete in B" "#FFFFFF"
add_in "$a_win" $Plum
expect_library "add in A after B's delete" "$white$plum$(empty_lines 18)"
expect_views "add in A after B's delete" "#FFFFFF #DDA0DD"
focus_window "$b_win"
xdotool key ctrl+p
expect_library "initialise in B" "$(empty_lines 20)"
expect_views "initialise in B" ""

# Both orders of closing, each right after an add in the other window.
add_in "$a_win" $Tomato
add_in "$b_win" $White
expect_library "adds in A and B" "$tomato$white$(empty_lines 18)"
close_from_title_bar "$a_win" "$a_pid"
a_pid=""
expect_library "A closed first" "$tomato$white$(empty_lines 18)"
close_from_title_bar "$b_win" "$b_pid"
b_pid=""
expect_library "then B closed" "$tomato$white$(empty_lines 18)"
start_a
start_b
expect_views "both started again" "#FF6347 #FFFFFF"
add_in "$a_win" $Plum
close_from_title_bar "$b_win" "$b_pid"
b_pid=""
expect_library "B closed first" "$tomato$white$plum$(empty_lines 17)"
close_from_title_bar "$a_win" "$a_pid"
a_pid=""
expect_library "then A closed" "$tomato$white$plum$(empty_lines 17)"

# A delete in B of a slot that A's add has moved. Both programs are stopped
# while their input is queued, so that B takes its press on slot 1 (White)
# before A runs, and A's commands move White to slot 0 and put Gold in slot 1
# while B's pop-up menu is open.
start_a
start_b
expect_views "both started once more" "#FF6347 #FFFFFF #DDA0DD"
focus_window "$a_win"
kill -STOP "$a_pid" "$b_pid"
xdotool key ctrl+p
click_sample "$a_win" $White
xdotool key ctrl+a
click_sample "$a_win" $Gold
xdotool key ctrl+a
click_slot "$b_win" 1 3
kill -CONT "$b_pid"
wait_popup "$b_pid" >/dev/null
expect_library "B's press taken before A ran" "$tomato$white$plum$(empty_lines 17)"
kill -CONT "$a_pid"
expect_library "A's initialise and adds" "$white$gold$(empty_lines 18)"
xdotool key d
wait_no_popup "$b_pid"
expect_library "B deleted White" "$gold$(empty_lines 19)"
expect_views "B deleted White" "#FFD700"

grep -q -i -E "sanitizer|runtime error" "$work"/*.log && fail "a sanitizer spoke"
kill -0 "$a_pid" 2>/dev/null && kill -0 "$b_pid" 2>/dev/null || fail "a program ended"
echo "PASS"
