#!/bin/bash
# A pick takes the device pixel's own colour, never a blend, at scale factors
# 1, 2 and 1.5: the root window is a checkerboard of single device pixels in
# two colours, and each pick must give exactly what xwd reads at the pointer.
# The arrow keys move the pointer by one device pixel and Enter takes it.
. "$(dirname "$0")/lib.sh"
need_tools xsetroot xwd od

start_x
# Bit 0 of the first row and bit 1 of the second: a pixel is red where x + y
# is even, green where it is odd.
printf '#define check_width 2\n#define check_height 2\nstatic char check_bits[] = {\n   0x01, 0x02};\n' \
    >"$work/check.xbm"
xsetroot -bitmap "$work/check.xbm" -fg '#C81E50' -bg '#1E8C3C'
snapshot

expect_pixel() {
    local x=$1 y=$2 what=$3 code
    code=$(pixel "$x" "$y")
    case $(((x + y) % 2)) in
    0) [ "$code" = C81E50 ] || fail "xwd reads $code at $x,$y, not the checkerboard's red" ;;
    1) [ "$code" = 1E8C3C ] || fail "xwd reads $code at $x,$y, not the checkerboard's green" ;;
    esac
    focus_window "$window"
    xdotool key ctrl+t
    expect_clipboard "#$code" "$what at $x,$y, scale $scale"
}

for scale in 1 2 1.5; do
    make_folder "$(empty_lines 20)"
    QT_SCALE_FACTOR=$scale start_program
    window=$(wait_window Tintbox)

    # All above the window, which starts lower at every scale.
    for at in "101 100" "102 100" "333 117"; do
        focus_window "$window"
        xdotool key ctrl+e
        wait_loupe >/dev/null
        # shellcheck disable=SC2086 # two numbers
        xdotool mousemove $at
        sleep 0.2
        xdotool click 1
        wait_no_loupe
        # shellcheck disable=SC2086
        expect_pixel $at "a click"
    done

    focus_window "$window"
    xdotool key ctrl+e
    wait_loupe >/dev/null
    xdotool mousemove 200 120
    sleep 0.2
    xdotool key Right
    xdotool key Right
    xdotool key Right
    xdotool key Down
    sleep 0.2
    xdotool key Return
    wait_no_loupe
    expect_pixel 203 121 "three Right, one Down and Enter"

    focus_window "$window"
    xdotool key ctrl+x
    wait_exit
    [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X at scale $scale"
done
echo "PASS"
