#!/bin/bash
# The contrast check as a new user meets it: Ctrl+K opens it, a click on the
# "Gray" swatch makes the text grey on white, and the ratio, copied from the
# window, says it fails AA; the darker grey offered for the background, once
# taken, passes. "Copy CSS" gives the pair as a style sheet takes it, a pick
# from the screen sets the background, and the next run finds it again in
# the settings file.
. "$(dirname "$0")/lib.sh"
need_tools xsetroot

# The ratio as the window shows it: Alt+R reaches it, Ctrl+A and Ctrl+C copy
# it. Waits until it is the expected one when one is given.
read_ratio() {
    local expected=${1:-} got="" _
    for _ in $(seq 50); do
        printf 'nothing copied' | xclip -selection clipboard
        focus_window "$contrast"
        xdotool key alt+r ctrl+a ctrl+c
        for _ in $(seq 20); do
            got=$(xclip -o -selection clipboard 2>/dev/null || true)
            [ "$got" != "nothing copied" ] && break
            sleep 0.05
        done
        if [ -z "$expected" ] || [ "$got" = "$expected" ]; then
            echo "$got"
            return 0
        fi
        sleep 0.1
    done
    fail "the ratio reads \"$got\", expected \"$expected\""
}

# The pair as "Copy CSS" (Alt+C) puts it on the clipboard.
copy_css() {
    local got="" _
    printf 'nothing copied' | xclip -selection clipboard
    focus_window "$contrast"
    xdotool key alt+c
    for _ in $(seq 100); do
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" != "nothing copied" ] && break
        sleep 0.05
    done
    echo "$got"
}

start_x
make_folder "$(empty_lines 20)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"

# Ctrl+K, with the keyboard focus in a text field of the main window.
xdotool key ctrl+k
contrast=$(wait_window "Contrast Check")
# Side by side, so that the clicks on the main window reach it.
xdotool windowmove --sync "$window" 0 0 windowmove --sync "$contrast" 760 0

# The sample "Gray" (#BEBEBE), the 22nd swatch: the text follows it, on white.
click_sample "$window" 21
read_ratio "1.85:1" >/dev/null
css=$(copy_css)
[ "$css" = "color: #BEBEBE; background-color: #FFFFFF;" ] || fail "Copy CSS gave \"$css\""

# The darker background offered, taken with Alt+D: the ratio reaches AA.
focus_window "$contrast"
xdotool key alt+d
for _ in $(seq 50); do
    css=$(copy_css)
    [ "$css" != "color: #BEBEBE; background-color: #FFFFFF;" ] && break
    sleep 0.1
done
[[ "$css" =~ ^color:\ \#BEBEBE\;\ background-color:\ \#([0-9A-F]{2})([0-9A-F]{2})([0-9A-F]{2})\;$ ]] \
    || fail "Copy CSS after the suggestion gave \"$css\""
[ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[2]}" ] && [ "${BASH_REMATCH[2]}" = "${BASH_REMATCH[3]}" ] \
    || fail "the suggested background ${BASH_REMATCH[0]} is no grey"
ratio=$(read_ratio)
[[ "$ratio" =~ ^([0-9]+)\.([0-9]{2}):1$ ]] || fail "the ratio reads \"$ratio\""
[ $((10#${BASH_REMATCH[1]}${BASH_REMATCH[2]})) -ge 450 ] || fail "the ratio $ratio fails AA"
[ $((10#${BASH_REMATCH[1]}${BASH_REMATCH[2]})) -lt 500 ] || fail "the ratio $ratio is not the nearest pass"

# The background picked from the screen, below both windows: Alt+B reaches
# its field, Tab the pick beside it.
xsetroot -solid '#3A7BC8'
focus_window "$contrast"
xdotool key alt+b Tab space
wait_loupe >/dev/null
xdotool mousemove 30 1000 click 1
wait_no_loupe
for _ in $(seq 50); do
    css=$(copy_css)
    [ "$css" = "color: #BEBEBE; background-color: #3A7BC8;" ] && break
    sleep 0.1
done
[ "$css" = "color: #BEBEBE; background-color: #3A7BC8;" ] || fail "after the pick Copy CSS gave \"$css\""

# Kept for the next run, in the settings folder of this test.
focus_window "$window"
xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
grep -qx 'Background=#3A7BC8' "$XDG_CONFIG_HOME/tintbox/tintbox.conf" \
    || fail "the settings file holds: $(cat "$XDG_CONFIG_HOME/tintbox/tintbox.conf" 2>&1)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"
xdotool key ctrl+k
contrast=$(wait_window "Contrast Check")
read_ratio "4.84:1" >/dev/null
css=$(copy_css)
[ "$css" = "color: #000000; background-color: #3A7BC8;" ] || fail "the next run's Copy CSS gave \"$css\""

focus_window "$window"
xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
