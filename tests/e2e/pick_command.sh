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
    for pid in "$holder_pid" "$manager_pid" $(server_pids); do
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

# `code=$(tintbox --pick --copy)` as a script runs it: the subshell gives the
# code and the status once the pick is done, while tintbox-clipboard serves the
# clipboard from a session of its own. Sets copy_status and copy_code.
copy_pick() {
    local what=$1 x=$2 y=$3 _
    shift 3
    make_folder none
    rm -f "$work/copied" "$work/pick.pid"
    (
        cd "$folder"
        code=$(sh -c 'echo $$ >"$0"; exec "$@"' "$work/pick.pid" "$tintbox" --pick --copy "$@" 2>"$work/err")
        echo "$? $code" >"$work/copied"
    ) &
    copy_pid=$!
    app_pids+=("$copy_pid")
    for _ in $(seq 250); do
        [ -s "$work/pick.pid" ] && break
        sleep 0.02
    done
    app_pid=$(cat "$work/pick.pid")
    pick_at "$x" "$y"
    for _ in $(seq 250); do
        [ -s "$work/copied" ] && break
        sleep 0.02
    done
    [ -s "$work/copied" ] || fail "$what: \$(...) did not return after the pick"
    wait_exit "$copy_pid"
    read -r copy_status copy_code <"$work/copied"
    ! grep -q '^tintbox:' "$work/err" || fail "$what: standard error: $(cat "$work/err")"
}

# The clipboard's servers on this test's X server.
server_pids() {
    local pid
    for pid in $(pgrep -f "^$(dirname "$tintbox")/tintbox-clipboard( |\$)" || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
    true
}

expect_server() {
    local what=$1 pid
    pid=$(server_pids)
    [ "$(echo "$pid" | wc -w)" -eq 1 ] || fail "$what: servers running: $(echo $pid)"
    # Detached: a session of its own, no standard stream of the caller.
    [ "$(ps -o sid= -p "$pid" | tr -d ' ')" = "$pid" ] || fail "$what: the server shares its caller's session"
    [ "$(readlink "/proc/$pid/fd/1")" = /dev/null ] || fail "$what: the server holds $(readlink "/proc/$pid/fd/1")"
}

expect_no_server() {
    local what=$1 _
    for _ in $(seq 250); do
        [ -z "$(server_pids)" ] && return 0
        sleep 0.02
    done
    fail "$what: the clipboard's server stays"
}

# Takes the clipboard as another program; the server ends.
copy_elsewhere() {
    local what=$1
    printf 'taken' | xclip -selection clipboard
    expect_no_server "$what"
    expect_clipboard "taken" "$what: the other program's copy"
}

need_tools xsel pgrep

# Without a clipboard manager, with something on the clipboard or with its
# owner cleared: the code and its colour data are served until another
# program copies.
while read -r before root format expected; do
    xsetroot -solid "#$root"
    expected=${expected//_/ }
    if [ "$before" = cleared ]; then xsel --clear --clipboard; else printf 'before' | xclip -selection clipboard; fi
    copy_pick "--copy, clipboard $before" 1200 980 --format "$format"
    [ "$copy_status $copy_code" = "0 $expected" ] || fail "--copy, clipboard $before: $copy_status $copy_code"
    expect_clipboard "$expected" "--copy, clipboard $before"
    # As the window copies a code or a CSS form: with the colour data, each
    # channel in 16 bits (0xD2 as 0xD2D2, either byte order), then alpha.
    r=${root:0:2} g=${root:2:2} b=${root:4:2}
    colour="$r $r $g $g $b $b ff ff"
    got=$(xclip -o -selection clipboard -t application/x-color | od -An -tx1 | tr -s ' ' | sed 's/^ //')
    [ "$got" = "${colour,,}" ] || fail "--copy, clipboard $before: colour data \"$got\", expected \"${colour,,}\""
    expect_server "--copy, clipboard $before"
    sleep 0.5
    expect_clipboard "$expected" "--copy, clipboard $before, a moment later"
    copy_elsewhere "--copy, clipboard $before"
done <<'TABLE'
text D2691E decimal 210,105,30
text 3A7BC8 hex 3A7BC8
cleared 2E8B57 rgb rgb(46_139_87)
TABLE

# A clipboard manager runs (a stand-in): one that saves takes the code and the
# server ends at once; one that never answers, or refuses, leaves the serving
# to the server until another program copies.
xsetroot -solid '#2E8B57'
for mode in save ignore refuse; do
    "$clipboardmanager" "$mode" >"$work/manager.out" 2>&1 &
    manager_pid=$!
    for _ in $(seq 100); do
        grep -q ready "$work/manager.out" && break
        kill -0 "$manager_pid" 2>/dev/null || fail "clipboardmanager ended: $(cat "$work/manager.out")"
        sleep 0.05
    done
    copy_pick "--copy, a manager that does $mode" 30 20 --format hex
    [ "$copy_status $copy_code" = "0 2E8B57" ] || fail "--copy, manager $mode: $copy_status $copy_code"
    expect_clipboard "2E8B57" "--copy, a manager that does $mode"
    if [ "$mode" = save ]; then
        expect_no_server "--copy, a manager that saves"
        grep -qx "saved 2E8B57" "$work/manager.out" || fail "the manager saved no code: $(cat "$work/manager.out")"
        expect_clipboard "2E8B57" "the manager's copy"
    else
        grep -qx "asked" "$work/manager.out" || fail "the manager ($mode) was not asked: $(cat "$work/manager.out")"
        sleep 0.5
        expect_server "--copy, a manager that does $mode"
        copy_elsewhere "--copy, a manager that does $mode"
    fi
    kill "$manager_pid"
    wait "$manager_pid" 2>/dev/null || true
    manager_pid=""
done

# Failures: one line on standard error and status 2. The code cannot be
# written (a full disk, a closed output; a copy asked for is still made), the
# toolkit was told not to grab, tintbox-clipboard is missing.
mkdir -p "$work/alone"
cp "$tintbox" "$work/alone/tintbox"
xsetroot -solid '#FF6347'
while read -r case out copied cause; do
    printf 'before' | xclip -selection clipboard
    make_folder none
    program=$tintbox
    options=(--pick --format hex)
    case $case in
    full-copy) options+=(--copy) ;;
    nograb) options+=(-nograb) ;;
    alone) program=$work/alone/tintbox; options+=(--copy) ;;
    esac
    case $out in
    full) (cd "$folder" && exec "$program" "${options[@]}") >/dev/full 2>"$work/err" & ;;
    closed) (cd "$folder" && exec "$program" "${options[@]}") >&- 2>"$work/err" & ;;
    file) (cd "$folder" && exec "$program" "${options[@]}") >"$work/out" 2>"$work/err" & ;;
    esac
    app_pid=$!
    app_pids+=("$app_pid")
    [ "$case" = nograb ] || pick_at 30 20
    wait_exit
    [ "$exit_status" -eq 2 ] || fail "$case: exit status $exit_status, expected 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$case: standard error: $(cat "$work/err")"
    grep -q "^tintbox: .*${cause//_/ }" "$work/err" || fail "$case: the cause is not named: $(cat "$work/err")"
    expect_clipboard "$([ "$copied" = yes ] && echo FF6347 || echo before)" "$case"
    [ "$copied" = yes ] && copy_elsewhere "$case"
done <<'TABLE'
full full no No_space_left_on_device
closed closed no standard_output_is_closed
full-copy full yes No_space_left_on_device
nograb file no told_not_to_grab
alone file no tintbox-clipboard_cannot_start
TABLE

# The X server goes away while the clipboard is served and during a pick: the
# server ends, and the pick fails with one line.
copy_pick "--copy before the X server goes away" 30 20 --format hex
expect_server "--copy before the X server goes away"
server=$(server_pids)
start_pick --format hex
wait_loupe >/dev/null
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
expect_output "the X server gone during a pick" 2 "" 1
grep -q "^tintbox: The X11 connection broke" "$work/err" || fail "the X server's end is not named: $(cat "$work/err")"
for _ in $(seq 250); do
    kill -0 "$server" 2>/dev/null || break
    sleep 0.02
done
kill -0 "$server" 2>/dev/null && fail "the clipboard's server stays after the X server went away"

echo "PASS"
