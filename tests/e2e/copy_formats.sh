#!/bin/bash
# Copy formats of the user's own and the recent colours, as a user meets them:
# a format defined in "Copy Formats…" by keys, then Edit > Copy As copies the
# current colour with it; `tintbox --pick --format NAME` prints a picked
# colour with it; a colour picked in the window is at the top of "Recent
# Colours" in a window started afterwards, and `tintbox --recent` prints it
# first.
. "$(dirname "$0")/lib.sh"
need_tools xsetroot

wait_windows() {
    local count=$1 shown _
    for _ in $(seq 100); do
        shown=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)
        [ "$shown" -eq "$count" ] && return 0
        sleep 0.05
    done
    fail "the program does not show $count windows"
}

start_x
make_folder "$(empty_lines 20)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"

# Tomato, typed into the hexadecimal fields.
xdotool key f f Tab 6 3 Tab 4 7

# Edit > Copy Formats…: a new format, named and given its template by keys.
xdotool key alt+e
wait_windows 2
xdotool key f
dialog=$(wait_window "Copy Formats")
focus_window "$dialog"
xdotool key alt+a
# The button's click comes a moment after its access key; then the new
# format's name stands selected in its field, where Ctrl+C copies it.
for _ in $(seq 100); do
    xdotool key ctrl+c
    [ "$(xclip -o -selection clipboard 2>/dev/null)" = "Format 6" ] && break
    sleep 0.05
done
[ "$(xclip -o -selection clipboard 2>/dev/null)" = "Format 6" ] || fail "Add gave no new format to name"
xdotool type --delay 20 'Swift 3'
xdotool key alt+t ctrl+a
xdotool type --delay 20 'Color(red: {r:f3}, green: {g:f3}, blue: {b:f3})'
xdotool key alt+s
for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$app_pid" --name '^Copy Formats$' >/dev/null 2>&1 || break
    sleep 0.05
done
grep -q '^6\\name=Swift 3$' "$XDG_CONFIG_HOME/tintbox/tintbox.conf" \
    || fail "the settings file holds: $(cat "$XDG_CONFIG_HOME/tintbox/tintbox.conf" 2>&1)"

# Edit > Copy As > the last item, the new format.
focus_window "$window"
xdotool key alt+e
wait_windows 2
xdotool key a
wait_windows 3
xdotool key Up Return
expect_clipboard "Color(red: 1.000, green: 0.388, blue: 0.278)" "Edit, Copy As, Swift 3"
colour=$(xclip -o -selection clipboard -t application/x-color 2>/dev/null | od -An -tx1 | tr -d ' \n')
[ "$colour" = "ffff63634747ffff" ] || fail "colour data $colour, expected tomato's"

# The command line knows the saved format by name, and lists it when a name is wrong.
xsetroot -solid '#3A7BC8'
(cd "$folder" && exec "$tintbox" --pick --format 'Swift 3') >"$work/out" 2>"$work/err" &
app_pid=$!
app_pids+=("$app_pid")
loupe=$(wait_loupe)
xdotool mousemove 30 20
check_loupe "$loupe" 30 20 3A7BC8
xdotool click 1
wait_exit
[ "$exit_status" -eq 0 ] || fail "--pick --format 'Swift 3': exit status $exit_status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "Color(red: 0.227, green: 0.482, blue: 0.784)" ] \
    || fail "--pick --format 'Swift 3' printed \"$(cat "$work/out")\""
status=0
"$tintbox" --pick --format nothing 2>"$work/err" || status=$?
[ "$status" -eq 64 ] || fail "an unknown format: exit status $status"
grep -q 'Saved formats: Qt, Android, SwiftUI, GLSL, Tailwind, Swift 3\.$' "$work/err" \
    || fail "an unknown format: $(cat "$work/err")"

# A pick in the window: Ctrl+E, a click on the root window.
xsetroot -solid '#2E8B57'
app_pid=${app_pids[0]}
focus_window "$window"
xdotool key ctrl+e
loupe=$(wait_loupe)
xdotool mousemove 40 40
check_loupe "$loupe" 40 40 2E8B57
xdotool click 1
wait_no_loupe
focus_window "$window"
xdotool key ctrl+t
expect_clipboard "#2E8B57" "the picked colour"

# A second window, started afterwards: its first recent colour is the pick.
start_program second
second=$(wait_window Tintbox)
for id in $(xdotool search --onlyvisible --pid "$app_pid" --name '^Tintbox$'); do
    [ "$id" = "$window" ] || second=$id
done
focus_window "$second"
xdotool key alt+e
wait_windows 2
xdotool key n
wait_windows 3
xdotool key Return
xdotool key ctrl+h
expect_clipboard "2E8B57" "the second window after Recent Colours' first item"

# The command line prints the list, newest first.
recent=$("$tintbox" --recent | tr '\n' ' ')
[ "$recent" = "#2E8B57 #3A7BC8 #FF6347 " ] || fail "--recent printed \"$recent\""

for pid in "${app_pids[0]}" "$app_pid"; do
    kill "$pid"
done
echo "PASS"
