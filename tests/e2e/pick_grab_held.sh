#!/bin/bash
# While another program holds the pointer grab, a pick from the screen cannot
# start: a message box titled "Tintbox" says so (its words are checked by
# tst_screenpick), the colour stays as it was and the program goes on. Once
# the grab is let go, the pick works.
#
#   tests/e2e/pick_grab_held.sh TINTBOX GRABHOLDER
. "$(dirname "$0")/lib.sh"
grabholder=$(realpath "${2:?usage: $0 TINTBOX GRABHOLDER}")
need_tools xsetroot

holder_pid=""
test_cleanup() {
    if [ -n "$holder_pid" ]; then
        kill "$holder_pid" 2>/dev/null || true
        wait "$holder_pid" 2>/dev/null || true
    fi
}

start_x
xsetroot -solid '#3A7BC8'
make_folder "$(empty_lines 20)"
start_program
window=$(wait_window Tintbox)

"$grabholder" >"$work/holder.out" 2>&1 &
holder_pid=$!
for _ in $(seq 100); do
    grep -q grabbed "$work/holder.out" && break
    kill -0 "$holder_pid" 2>/dev/null || fail "grabholder ended: $(cat "$work/holder.out")"
    sleep 0.05
done
grep -q grabbed "$work/holder.out" || fail "grabholder holds no grab"

focus_window "$window"
xdotool key ctrl+e
box=$(wait_message_box)
[ "$(xdotool getwindowname "$box")" = Tintbox ] || fail "the message box is titled \"$(xdotool getwindowname "$box")\""
close_message_box "$box"

focus_window "$window"
xdotool key ctrl+t
expect_clipboard "#000000" "the colour after the refused pick"

# The grab let go, the pick works.
test_cleanup
holder_pid=""
focus_window "$window"
xdotool key ctrl+e
wait_loupe >/dev/null
xdotool mousemove 30 30
sleep 0.2
xdotool click 1
wait_no_loupe
focus_window "$window"
xdotool key ctrl+t
expect_clipboard "#3A7BC8" "the pick once the grab is let go"

xdotool key ctrl+x
wait_exit
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status after Ctrl+X"
echo "PASS"
