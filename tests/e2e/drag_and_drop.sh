#!/bin/bash
# Colours dragged with the real mouse from one running Tintbox into another,
# across the X server's drag-and-drop protocol: from a sample swatch onto the
# preview, from a library slot onto a hexadecimal field, from the preview (out
# of its Edit pop-up) onto the preview, and onto a library slot, which refuses
# it. Each program's colour is read back from the real clipboard with Ctrl+T.
. "$(dirname "$0")/lib.sh"

second_pid=""
test_cleanup() {
    if [ -n "$second_pid" ] && kill -0 "$second_pid" 2>/dev/null; then
        kill -KILL "$second_pid" 2>/dev/null || true
        wait "$second_pid" 2>/dev/null || true
    fi
}

# The program's window, placed with its top-left corner at the given place.
# There is no window manager, so the window stays where it is put.
place_window() {
    local pid=$1 x=$2 y=$3 id="" _
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || fail "a program ended before it showed its window"
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Tintbox$' 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep 0.05
    done
    [ -n "$id" ] || fail "no window of program $pid"
    xdotool windowmove --sync "$id" "$x" "$y"
    echo "$id"
}

# The screen position of a point of a window's client area, in pixels (15
# twips each); the client area is 4935 twips high, below the menu bar.
client_point() {
    local id=$1 cx=$2 cy=$3 X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$((X + cx)) $((Y + HEIGHT - 329 + cy))"
}

# Presses the left button at one point, moves there from it in steps as a hand
# does, and lets go. The pauses let the two programs exchange their messages.
drag() {
    local from_x=$1 from_y=$2 to_x=$3 to_y=$4 i
    xdotool mousemove "$from_x" "$from_y"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    # First out of the press's place, up and to the left: a pop-up opened by
    # the press lies below and to the right of the pointer.
    for i in 4 8 12 16 20 24; do
        xdotool mousemove "$((from_x - i))" "$((from_y - i))"
        sleep 0.05
    done
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove "$((from_x - 24 + (to_x - from_x + 24) * i / 8))" \
            "$((from_y - 24 + (to_y - from_y + 24) * i / 8))"
        sleep 0.05
    done
    sleep 0.4
    xdotool mouseup 1
    sleep 0.4
}

# Waits until the program in that window copies the expected #RRGGBB.
expect_colour() {
    local id=$1 expected=$2 what=$3 got="" _
    for _ in $(seq 20); do
        focus_window "$id"
        xclip -selection clipboard -i </dev/null
        xdotool key ctrl+t
        sleep 0.1
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what: the program copies \"$got\", expected \"$expected\""
}

start_x
make_folder "$(slot_line "#05A0FF" "005,160,255")$(empty_lines 19)"
first_folder=$folder
start_program
first=$(place_window "$app_pid" 0 0)
make_folder "$(empty_lines 20)"
second_folder=$folder
(cd "$second_folder" && exec "$tintbox") >"$work/second.log" 2>&1 &
second_pid=$!
second=$(place_window "$second_pid" 0 480)

# The swatch "Tomato" (92: column 2, row 9, 17 pixels wide) onto the second
# program's preview (at 176, 0, 181 by 109 pixels).
read -r sx sy <<<"$(client_point "$first" 48 152)"
read -r px py <<<"$(client_point "$second" 266 54)"
drag "$sx" "$sy" "$px" "$py"
expect_colour "$second" "#FF6347" "swatch dragged onto the other preview"
# The press picked the swatch in the first program, as always.
expect_colour "$first" "#FF6347" "the pressed swatch"

# The first program's slot 0 (its swatch at 416, 8, 33 pixels wide) onto the
# second program's green hexadecimal field (at 104, 240 in the frame).
read -r lx ly <<<"$(client_point "$first" 432 24)"
read -r fx fy <<<"$(client_point "$second" 132 255)"
drag "$lx" "$ly" "$fx" "$fy"
expect_colour "$second" "#05A0FF" "slot dragged onto the other field"
# The drag from the slot was no click: the first program kept its colour.
expect_colour "$first" "#FF6347" "the dragged slot"

# The first program's preview onto the second program's preview: the press
# opens the Edit pop-up, and the held pointer leaving it drags the colour.
read -r qx qy <<<"$(client_point "$first" 266 54)"
drag "$qx" "$qy" "$px" "$py"
expect_colour "$second" "#FF6347" "preview dragged onto the other preview"
[ "$(xdotool search --onlyvisible --pid "$app_pid" | wc -l)" -eq 1 ] ||
    fail "the Edit pop-up stayed open after the drag from the preview"

# A library slot of the second program refuses a colour: the swatch
# "DarkSalmon" (95: column 5, row 9).
read -r tx ty <<<"$(client_point "$second" 432 24)"
read -r wx wy <<<"$(client_point "$first" 96 152)"
drag "$wx" "$wy" "$tx" "$ty"
expect_colour "$first" "#E9967A" "the pressed swatch DarkSalmon"
expect_colour "$second" "#FF6347" "colour dropped on a library slot"
cmp -s "$second_folder/color.lib" <(printf '%b' "$(empty_lines 20)") ||
    fail "the second program's library changed"
cmp -s "$first_folder/color.lib" <(printf '%b' "$(slot_line "#05A0FF" "005,160,255")$(empty_lines 19)") ||
    fail "the first program's library changed"

focus_window "$first"
xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
focus_window "$second"
xdotool key ctrl+x
app_pid=$second_pid
second_pid=""
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status of the second program after Ctrl+X"
echo "PASS"
