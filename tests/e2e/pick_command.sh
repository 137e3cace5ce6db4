#!/bin/bash
# `tintbox --pick` on an X server, as a desktop shortcut runs it: the loupe is
# the only window, a click on the root window prints the pixel's code in the
# format asked for and nothing else on standard output; Escape and a right
# click give up with status 1 and print nothing; a colour without a CSS name
# and --format name give status 3; a pointer grab held by another program
# gives status 2 and one line on standard error. With --copy, the code is on
# the clipboard (with its colour data) while the program stays without a
# window, and the program ends once another program takes the clipboard;
# where a clipboard manager runs (a stand-in here), the program hands the
# clipboard to it and ends at once.
#
#   tests/e2e/pick_command.sh TINTBOX GRABHOLDER CLIPBOARDMANAGER
. "$(dirname "$0")/lib.sh"
grabholder=$(realpath "${2:?usage: $0 TINTBOX GRABHOLDER CLIPBOARDMANAGER}")
clipboardmanager=$(realpath "${3:?usage: $0 TINTBOX GRABHOLDER CLIPBOARDMANAGER}")
need_tools xsetroot

holder_pid=""
manager_pid=""
test_cleanup() {
    local pid
    for pid in "$holder_pid" "$manager_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}

# Starts `tintbox --pick` with the given options in a folder without a
# library; its standard output and error go to $work/out and $work/err.
start_pick() {
    make_folder none
    (cd "$folder" && exec "$tintbox" --pick "$@") >"$work/out" 2>"$work/err" &
    app_pid=$!
    app_pids+=("$app_pid")
}

# The program shows the loupe and no other window.
expect_only_loupe() {
    local loupe=$1 windows
    windows=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)
    [ "$windows" = "$loupe" ] || fail "windows shown besides the loupe: $(echo $windows)"
}

expect_output() {
    local what=$1 status=$2 out=$3 err_lines=$4
    wait_exit
    [ "$exit_status" -eq "$status" ] || fail "$what: exit status $exit_status, expected $status"
    [ "$(cat "$work/out")" = "$out" ] || fail "$what: standard output \"$(cat "$work/out")\", expected \"$out\""
    # One line exactly, ended by a newline, or nothing at all.
    if [ -n "$out" ]; then
        [ "$(wc -l <"$work/out")" -eq 1 ] || fail "$what: standard output is not one line"
    else
        [ ! -s "$work/out" ] || fail "$what: something on standard output"
    fi
    if [ "$err_lines" -ge 0 ]; then
        [ "$(wc -l <"$work/err")" -eq "$err_lines" ] \
            || fail "$what: $(wc -l <"$work/err") lines on standard error: $(cat "$work/err")"
    fi
}

pick_at() {
    local x=$1 y=$2 loupe
    loupe=$(wait_loupe)
    expect_only_loupe "$loupe"
    xdotool mousemove "$x" "$y"
    sleep 0.2
    xdotool click 1
}

start_x

# The formats: the copy commands' codes and the CSS forms.
while read -r root format expected; do
    xsetroot -solid "#$root"
    if [ "$format" = default ]; then start_pick; else start_pick --format "$format"; fi
    pick_at 30 20
    expected=${expected//_/ }
    expect_output "--format $format on #$root" 0 "$expected" -1
done <<'TABLE'
3A7BC8 hex 3A7BC8
3A7BC8 default #3A7BC8
3A7BC8 html #3A7BC8
FF6347 decimal 255,99,71
FF6347 rgb rgb(255_99_71)
FF6347 hsl hsl(9_100%_64%)
FF6347 oklch oklch(69.6%_0.196_32.3)
FF6347 name tomato
TABLE

# No CSS name: nothing printed, one line saying so.
xsetroot -solid '#3A7BC8'
start_pick --format name
pick_at 30 20
expect_output "--format name without a name" 3 "" 1
grep -q "#3A7BC8 has no CSS name" "$work/err" || fail "the message names no colour: $(cat "$work/err")"

# Given up: nothing printed.
for give_up in "key Escape" "click 3"; do
    start_pick --format hex
    wait_loupe >/dev/null
    xdotool mousemove 60 60
    sleep 0.2
    xdotool $give_up
    expect_output "$give_up" 1 "" -1
done

# Another program holds the pointer: a failure, said in one line.
"$grabholder" >"$work/holder.out" 2>&1 &
holder_pid=$!
for _ in $(seq 100); do
    grep -q grabbed "$work/holder.out" && break
    kill -0 "$holder_pid" 2>/dev/null || fail "grabholder ended: $(cat "$work/holder.out")"
    sleep 0.05
done
start_pick
expect_output "a held grab" 2 "" 1
grep -q "^tintbox: Cannot pick from the screen: another program holds the mouse pointer" "$work/err" \
    || fail "the held grab is not named: $(cat "$work/err")"
kill "$holder_pid"
wait "$holder_pid" 2>/dev/null || true
holder_pid=""

# --copy: the code printed and on the clipboard, with its colour data, served
# without a window; a reader of the output gets it and its end at once.
xsetroot -solid '#D2691E'
printf 'before' | xclip -selection clipboard
make_folder none
mkfifo "$work/pipe"
(cd "$folder" && exec "$tintbox" --pick --copy --format decimal) >"$work/pipe" 2>"$work/err" &
app_pid=$!
app_pids+=("$app_pid")
(cat "$work/pipe" >"$work/out"; touch "$work/eof") &
pick_at 1200 980
for _ in $(seq 100); do
    [ -e "$work/eof" ] && break
    sleep 0.05
done
[ -e "$work/eof" ] || fail "--copy: the output did not end after the pick"
[ "$(cat "$work/out")" = "210,105,30" ] || fail "--copy: standard output \"$(cat "$work/out")\""
expect_clipboard "210,105,30" "--copy"
xclip -o -selection clipboard -t TARGETS | grep -qx "application/x-color" \
    || fail "--copy: no colour data among $(xclip -o -selection clipboard -t TARGETS | tr '\n' ' ')"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "--copy: the program ended while it held the clipboard"
[ -z "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true)" ] \
    || fail "--copy: a window shows while the clipboard is served"
expect_clipboard "210,105,30" "--copy, a second later"
# Another program takes the clipboard: the program ends, its pick done.
printf 'taken' | xclip -selection clipboard
expect_output "--copy" 0 "210,105,30" -1
expect_clipboard "taken" "the other program's copy"

# A clipboard manager runs: the program hands the clipboard to it and ends.
"$clipboardmanager" >"$work/manager.out" 2>&1 &
manager_pid=$!
for _ in $(seq 100); do
    grep -q ready "$work/manager.out" && break
    kill -0 "$manager_pid" 2>/dev/null || fail "clipboardmanager ended: $(cat "$work/manager.out")"
    sleep 0.05
done
xsetroot -solid '#2E8B57'
start_pick --copy --format hex
pick_at 30 20
expect_output "--copy with a clipboard manager" 0 "2E8B57" -1
grep -qx "saved 2E8B57" "$work/manager.out" || fail "the manager saved no code: $(cat "$work/manager.out")"
expect_clipboard "2E8B57" "the manager's copy"

echo "PASS"
