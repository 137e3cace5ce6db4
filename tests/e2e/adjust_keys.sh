#!/bin/bash
# The Adjust Colour panel by the keyboard alone, and what a screen reader
# reads of it from the accessibility bus: Tomato picked from the palette,
# Ctrl+J opens the panel, Tab reaches its lightness slider, three steps down
# and three up return Tomato, End and Home go to white and black, the
# lightness typed as 64 brings Tomato back, and "Copy Steps as CSS" copies
# the ten steps.
. "$(dirname "$0")/lib.sh"

reader="$(dirname "$0")/screenreader.py"
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ] || ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIP: the accessibility bus (at-spi2-core, gir1.2-atspi-2.0, python3-gi) is not installed"
    exit 77
fi

start_x
start_bus
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
test_cleanup() {
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
}
# As when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
make_folder "$(empty_lines 20)"
start_program
window=$(wait_window Tintbox)
focus_window "$window"

reads() {
    local got
    got=$(/usr/bin/python3 "$reader" Tintbox "$1") || fail "$2: $got"
}

# Tomato, as in keyboard_alone.sh; then the panel, and past the library grid
# to its model tabs and on to the HSL lightness slider.
xdotool key --delay 20 $(printf 'Tab %.0s' $(seq 16)) $(printf 'Down %.0s' $(seq 9)) Right Right Return
xdotool key ctrl+j
xdotool key --delay 20 Tab Tab
reads "page tab|HSL||" "the model tabs"
xdotool key --delay 20 Tab Tab Tab Tab Tab
reads "slider|Lightness|63.9|63.9 percent" "the lightness slider"

xdotool key --delay 20 Left Left Left
reads "slider|Lightness|60.9|60.9 percent" "three steps down"
xdotool key ctrl+t
expect_clipboard "#FF5638" "three steps down"
xdotool key --delay 20 Right Right Right
xdotool key ctrl+t
expect_clipboard "#FF6347" "three steps down and up again"

xdotool key End ctrl+t
expect_clipboard "#FFFFFF" "End"
reads "slider|Lightness|100|100.0 percent" "End"
xdotool key Home ctrl+t
expect_clipboard "#000000" "Home"

# The field beside the slider: the text is selected, 64 replaces it.
xdotool key Tab
reads "text|Lightness|0.0|percent" "the lightness field"
xdotool key --delay 20 6 4 Return ctrl+t
expect_clipboard "#FF6347" "lightness 0 and then 64"

xdotool key --delay 20 Tab Tab space
got=""
for _ in $(seq 250); do
    got=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$(printf '%s\n' "$got" | grep -c '^--color-[0-9]*: #[0-9A-F]\{6\};$')" = 10 ] && break
    sleep 0.02
done
[ "$(printf '%s\n' "$got" | head -n1 | cut -c1-13)" = "--color-50: #" ] || fail "Copy Steps as CSS gave \"$got\""
[ "$(printf '%s\n' "$got" | grep -c '^--color-[0-9]*: #[0-9A-F]\{6\};$')" = 10 ] || fail "Copy Steps as CSS gave \"$got\""

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
