#!/bin/bash
# `tintbox --pick` takes the device pixel under the pointer's hot spot at every
# scale: QT_SCALE_FACTOR, Xft.dpi, and two monitors of different scales on one
# X screen, picking on each and across the border between them. The root
# window is a gradient whose codes tell each pixel's place (gradientroot), so
# a pick one pixel off gives another code. The arrow keys move by one device
# pixel, and the loupe shows device pixels: its centre square is the pixel
# under the pointer and the square right of it the next one.
#
# Then, on a checkerboard of single black and white pixels, the mean of a
# square: --area, the [ and ] keys and Shift with the wheel, the mean of the
# part of a square cut by the screen's edge, and the zoom and square the
# settings file keeps.
#
#   tests/e2e/pick_scales.sh TINTBOX GRADIENTROOT
. "$(dirname "$0")/lib.sh"
gradientroot=$(realpath "${2:?usage: $0 TINTBOX GRADIENTROOT}")
need_tools xrandr xrdb xsetroot xwd xwininfo od

start_x
"$gradientroot" || fail "gradientroot failed"

# The code gradientroot gives the device pixel at x y.
code_at() {
    printf '%02X%02X%02X\n' $(($1 & 255)) $(($2 & 255)) $(((($1 >> 8) & 15) << 4 | (($2 >> 8) & 15)))
}

# The pattern is there, and xwd reads it as the pick should.
snapshot
for at in "0 0" "255 256" "1279 1023" "641 500"; do
    # shellcheck disable=SC2086 # two numbers
    [ "$(pixel $at)" = "$(code_at $at)" ] || fail "the root window at $at holds $(pixel $at), not $(code_at $at)"
done

# Takes the blanks off both ends of the named variables' values.
trim() {
    local name
    for name in "$@"; do read -r "${name?}" <<<"${!name}"; done
}

# Starts `tintbox --pick --format hex` with the given options, the
# environment in $pick_env, and the settings in $work/config; the loupe's
# window id goes to $loupe.
start_pick() {
    # shellcheck disable=SC2086 # the words of the environment
    (cd "$work" && exec env $pick_env "$tintbox" --pick --format hex "$@") >"$work/out" 2>"$work/err" &
    app_pid=$!
    app_pids+=("$app_pid")
    loupe=$(wait_loupe)
}

# Waits for the pick to end with status 0 and sets got to what it printed.
wait_picked() {
    # shellcheck disable=SC2119 # the last program started
    wait_exit
    [ "$exit_status" -eq 0 ] || fail "exit status $exit_status: $(cat "$work/err")"
    got=$(cat "$work/out")
}

# Waits until the loupe, at the given ratio of device pixels to its units,
# shows the pixel at x y in its centre square and the pixel right of it in the
# next square (the default zoom of 11 units a pixel, four pixels each side).
expect_loupe_shows() {
    local x=$1 y=$2 ratio=$3 what=$4 middle right row _
    middle=$(awk -v r="$ratio" 'BEGIN { printf "%d", r * 50.5 }')
    right=$(awk -v r="$ratio" 'BEGIN { printf "%d", r * 61.5 }')
    for _ in $(seq 100); do
        window_position "$loupe"
        snapshot
        row=$((win_y + middle))
        [ "$(pixel $((win_x + middle)) $row)" = "$(code_at "$x" "$y")" ] \
            && [ "$(pixel $((win_x + right)) $row)" = "$(code_at $((x + 1)) "$y")" ] && return 0
        sleep 0.05
    done
    fail "$what: the loupe shows $(pixel $((win_x + middle)) $row) $(pixel $((win_x + right)) $row)," \
        "not the pixels at $x,$y and right of it"
}

# name | environment | Xft.dpi | monitors | pointer | keys | taken by | pixel taken | ratio there
table=$(cat <<'ROWS'
scale 1           | QT_SCALE_FACTOR=1                  | -   | one | 300 200 | Right Right Down | Return | 302 201 | 1
scale 1.25        | QT_SCALE_FACTOR=1.25               | -   | one | 301 203 | Left Up Up       | Return | 300 201 | 1.25
scale 1.25, click | QT_SCALE_FACTOR=1.25               | -   | one | 333 211 | -                | click  | 333 211 | 1.25
scale 1.5         | QT_SCALE_FACTOR=1.5                | -   | one | 517 333 | Right            | Return | 518 333 | 1.5
scale 1.5, click  | QT_SCALE_FACTOR=1.5                | -   | one | 519 301 | -                | click  | 519 301 | 1.5
scale 2           | QT_SCALE_FACTOR=2                  | -   | one | 257 129 | Down Down Right  | Return | 258 131 | 2
Xft.dpi 144       | -                                  | 144 | one | 611 423 | Right Up         | Return | 612 422 | 1.5
Xft.dpi 144 click | -                                  | 144 | one | 613 425 | -                | click  | 613 425 | 1.5
Xft.dpi 192       | -                                  | 192 | one | 281 777 | Left             | Return | 280 777 | 2
left monitor      | QT_SCREEN_SCALE_FACTORS=L=1;R=2    | -   | two | 101 99  | Right            | Return | 102 99  | 1
right monitor     | QT_SCREEN_SCALE_FACTORS=L=1;R=2    | -   | two | 901 301 | Down             | Return | 901 302 | 2
right, click      | QT_SCREEN_SCALE_FACTORS=L=1;R=2    | -   | two | 903 305 | -                | click  | 903 305 | 2
over to the right | QT_SCREEN_SCALE_FACTORS=L=1;R=2    | -   | two | 638 500 | Right Right Right| Return | 641 500 | 2
over to the left  | QT_SCREEN_SCALE_FACTORS=L=1;R=2    | -   | two | 641 400 | Left Left        | Return | 639 400 | 1
left at 1.5       | QT_SCREEN_SCALE_FACTORS=L=1.5;R=1  | -   | two | 639 700 | Right Left       | Return | 639 700 | 1.5
right at 1        | QT_SCREEN_SCALE_FACTORS=L=1.5;R=1  | -   | two | 640 701 | -                | click  | 640 701 | 1
ROWS
)

monitors=one
while IFS='|' read -r name env dpi screens at keys by taken ratio; do
    trim name env dpi screens by ratio
    read -r x y <<<"$at"
    read -r tx ty <<<"$taken"
    if [ "$dpi" = - ]; then xrdb -load /dev/null; else echo "Xft.dpi: $dpi" | xrdb -load; fi
    if [ "$screens" != "$monitors" ]; then
        # Two monitors side by side on the one X screen of 1280 × 1024.
        xrandr --setmonitor L 640/170x1024/270+0+0 screen >/dev/null
        xrandr --setmonitor R 640/170x1024/270+640+0 none >/dev/null
        monitors=$screens
    fi
    pick_env=$([ "$env" = - ] || echo "$env")

    xdotool mousemove "$x" "$y"
    start_pick
    if [ "$by" = click ]; then
        expect_loupe_shows "$tx" "$ty" "$ratio" "$name"
        xdotool click 1
    else
        # shellcheck disable=SC2086 # the key names
        [ "$keys" = - ] || xdotool key $keys
        expect_loupe_shows "$tx" "$ty" "$ratio" "$name"
        xdotool key Return
    fi
    wait_picked
    [ "$got" = "$(code_at "$tx" "$ty")" ] || fail "$name: picked $got, not the pixel at $tx,$ty ($(code_at "$tx" "$ty"))"
done < <(grep -v '^$' <<<"$table")

# The mean of a square, on one screen at scale 1 and 2.
xrandr --delmonitor R
xrandr --delmonitor L
xrdb -load /dev/null
# Black where x + y is even, white where it is odd.
printf '#define check_width 2\n#define check_height 2\nstatic char check_bits[] = {\n   0x02, 0x01};\n' \
    >"$work/check.xbm"
xsetroot -bitmap "$work/check.xbm" -fg white -bg black
snapshot
if [ "$(pixel 400 300)" != 000000 ] || [ "$(pixel 401 300)" != FFFFFF ]; then
    fail "the checkerboard is not as drawn"
fi

# The toolkit takes the wheel from the X server's input extension, where
# xdotool's wheel (a device without scroll axes) never reaches it; with the
# core events alone (QT_XCB_NO_XI2), its turns come as a wheel does.
# name | environment | options | pointer | what is done | printed
table=$(cat <<'ROWS'
area 3 on black      | -                 | --area 3 | 400 300 | Return                 | 717171
area 5 on black      | -                 | --area 5 | 400 300 | Return                 | 7A7A7A
area 3 on white      | -                 | --area 3 | 401 300 | Return                 | 8E8E8E
area 15, scale 2     | QT_SCALE_FACTOR=2 | --area 15| 400 300 | Return                 | 7F7F7F
area 3 in the corner | -                 | --area 3 | 0 0     | Return                 | 808080
] grows              | -                 | -        | 400 300 | bracketright Return    | 717171
[ shrinks            | -                 | --area 5 | 400 300 | bracketleft Return     | 717171
[ stops at one       | -                 | -        | 400 300 | bracketleft Return     | 000000
Shift and the wheel  | QT_SCALE_FACTOR=2 QT_XCB_NO_XI2=1 | - | 400 300 | shift+wheel Return     | 717171
click takes the mean | -                 | --area 3 | 401 300 | click                  | 8E8E8E
ROWS
)
while IFS='|' read -r name env options at actions expected; do
    trim name env options expected
    pick_env=$([ "$env" = - ] || echo "$env")
    # shellcheck disable=SC2086
    xdotool mousemove $at
    # shellcheck disable=SC2046,SC2086 # no option, or an option and its value
    start_pick $([ "$options" = - ] || echo $options)
    for action in $actions; do
        case $action in
        click) xdotool click 1 ;;
        shift+wheel) xdotool keydown shift click 4 keyup shift ;;
        *) xdotool key "$action" ;;
        esac
    done
    wait_picked
    [ "$got" = "$expected" ] || fail "$name: picked $got, expected $expected"
done < <(grep -v '^$' <<<"$table")
# A mean goes into the recent colours as any pick does.
recent=$("$tintbox" --recent | head -n 2 | tr '\n' ' ')
[ "$recent" = "#8E8E8E #717171 " ] || fail "recent colours after the means: $recent"

# The zoom and the square the user chose are remembered; --area is not.
conf="$work/config/tintbox/tintbox.conf"
xdotool mousemove 400 300
pick_env=QT_XCB_NO_XI2=1
start_pick --area 3
xdotool key plus plus minus bracketright Return
wait_picked
[ "$got" = 7A7A7A ] || fail "+ + - ] with --area 3 did not pick the 5 × 5 mean"
grep -qx 'Zoom=16' "$conf" || fail "settings after + + - ]: $(cat "$conf")"
grep -qx 'Square=5' "$conf" || fail "settings after + + - ]: $(cat "$conf")"
start_pick
xdotool click 5 key Return
wait_picked
[ "$got" = 000000 ] || fail "--pick without --area took a square"
grep -qx 'Zoom=11' "$conf" || fail "settings after the wheel: $(cat "$conf")"
grep -qx 'Square=5' "$conf" || fail "settings after the wheel: $(cat "$conf")"
echo "PASS"
