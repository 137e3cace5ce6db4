#!/bin/bash
# Picking through a desktop's real portal on the headless desktop itself
# (desktop.sh): GNOME Shell, KWin or sway, started once for all the cases.
#
# - Ctrl+E in the main window takes the colour clicked in the desktop's picker.
# - `tintbox --pick`, in the default format at the centre of the screen and in
#   a CSS form elsewhere, prints the colour clicked and shows nothing of its
#   own: it makes no window at all (its Wayland requests say so).
# - A quick Escape in the desktop's picker (0.3 s after the call): exit 1,
#   nothing printed, shown or asked of the portal after it.
# - `--pick --copy`: the code pastes into another program afterwards, and
#   `$(tintbox --pick --copy)` returns at once.
# - A desktop whose picker cannot run: exit 2 and one line, nothing shown.
# - The Adjust Colour panel by the keyboard: steps down and up again.
#
#   tests/e2e/pick_desktop.sh DESKTOP TINTBOX HELPER...
# HELPER: the programs desktop.sh runs (virtualinput, kwininput, mutterinput,
# solidwindow).
set -euo pipefail
. "$(dirname "$0")/desktop.sh"

# Runs `tintbox ARGUMENTS` natively in the background as pick NAME; its
# Wayland requests are logged, to tell whether it made a window.
start_pick() {
    local name=$1
    shift
    (
        set +x
        cd "$work"
        QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$bin/tintbox" "$@"
    ) >"$work/$name.out" 2>"$work/$name.err" &
    pick_pid=$!
    desktop_pids+=($!)
}

# Waits for the pick started last; its exit status in $status.
end_pick() {
    local name=$1
    status=0
    within 150 eval '! kill -0 '"$pick_pid"' 2>/dev/null' || fail "$name: tintbox does not end"
    wait "$pick_pid" || status=$?
}

# What it wrote on standard error, without its Wayland requests.
said() {
    grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$work/$1.err" || true
}

made_no_window() {
    if grep -q -E 'get_toplevel|wl_shell_surface|get_popup' "$work/$1.err"; then
        fail "$1: tintbox showed a window of its own"
    fi
}

expect_pick() {
    local name=$1 expected=$2
    end_pick "$name"
    [ "$status" -eq 0 ] || fail "$name: exit $status: $(said "$name")"
    [ "$(cat "$work/$name.out")" = "$expected" ] \
        || fail "$name: printed \"$(cat "$work/$name.out")\", expected \"$expected\""
    [ -z "$(said "$name")" ] || fail "$name: said \"$(said "$name")\""
    made_no_window "$name"
}

calls_so_far() {
    portal_calls | wc -l
}

# Ctrl+E in the window until the portal is asked: a key that came before the
# window had the keyboard went nowhere.
pick_in_window() {
    local calls=$1 _
    for _ in 1 2 3 4 5; do
        desktop_keys ctrl+e
        within 30 eval '[ "$(calls_so_far)" -gt '"$calls"' ]' && return 0
    done
    fail "window: Ctrl+E did not reach the window"
}

# Ctrl+T in the window until the clipboard holds the code: a colour that
# came late is still copied, and a key that went elsewhere (wl-copy takes the
# keyboard for a moment on GNOME) is pressed again.
copy_until() {
    local expected=$1 what=$2 _
    for _ in $(seq 20); do
        desktop_keys ctrl+t
        within 5 eval '[ "$(desktop_paste)" = "$expected" ]' && return 0
    done
    fail "$what: the clipboard holds \"$(desktop_paste)\", expected \"$expected\""
}

# --- The cases ------------------------------------------------------------------

# The main window's pick, read back through its Ctrl+T.
case_window() {
    local calls
    desktop_background 2B2D42
    # Before the window starts: wl-copy takes the keyboard for a moment where
    # the desktop has no data-control protocol (GNOME).
    desktop_copy "nothing copied"
    mkdir -p "$work/window"
    cp "$bin/color.lib" "$work/window/"
    (cd "$work/window" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$bin/tintbox") \
        >"$work/window.out" 2>"$work/window.err" &
    local window=$!
    desktop_pids+=($!)
    within 150 grep -q 'xdg_toplevel@[0-9]*\.configure' "$work/window.err" || fail "window: no window"
    calls=$(calls_so_far)
    pick_in_window "$calls"
    # Clear of the window, wherever the desktop placed it.
    picker_click "$(calls_so_far)" 1200 720
    copy_until "#2B2D42" window

    # A quick Escape in the desktop's picker: nothing changes, nothing more
    # shows. The window answers Ctrl+T after the portal's answer, and nothing
    # else came before it.
    desktop_background 0B6E4F
    calls=$(calls_so_far)
    pick_in_window "$calls"
    calls=$(calls_so_far)
    picker_escape "$calls"
    desktop_copy "nothing copied"
    copy_until "#2B2D42" "window after Escape"
    [ "$(grep -c '\.get_toplevel(' "$work/window.err")" -eq 1 ] || fail "window: Escape showed a window: $(grep -E 'get_toplevel|set_title' "$work/window.err" | tr '\n' ' ')"
    [ "$(calls_so_far)" -eq "$calls" ] || fail "window: Escape led to another call of the portal"
    echo "$DESKTOP_NAME: Escape in the window's pick answered $(portal_answers | tail -n 1), $(answer_ms) ms after the call"
    kill "$window"
}

# The Adjust Colour panel in a window of the desktop's own: Tomato from the
# palette, Ctrl+J, Tab to the HSL lightness slider, three steps down and three
# up, each read back through Ctrl+T.
case_adjust() {
    local tabs
    desktop_copy "nothing copied"
    mkdir -p "$work/adjust"
    cp "$bin/color.lib" "$work/adjust/"
    (cd "$work/adjust" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client XDG_CONFIG_HOME="$work/adjust" \
        exec "$bin/tintbox") >"$work/adjust.out" 2>"$work/adjust.err" &
    local window=$!
    desktop_pids+=($!)
    within 150 grep -q 'xdg_toplevel@[0-9]*\.configure' "$work/adjust.err" || fail "adjust: no window"
    sleep 1
    tabs=$(printf 'Tab %.0s' $(seq 16))
    # shellcheck disable=SC2046
    desktop_keys $tabs $(printf 'Down %.0s' $(seq 9)) Right Right Return ctrl+j Tab Tab Tab Tab Tab Tab Tab
    sleep 1
    desktop_keys Left Left Left ctrl+t
    within 50 eval '[ "$(desktop_paste)" = "#FF5638" ]' \
        || fail "adjust: three steps down: the clipboard holds \"$(desktop_paste)\", expected \"#FF5638\""
    desktop_keys Right Right Right ctrl+t
    within 50 eval '[ "$(desktop_paste)" = "#FF6347" ]' \
        || fail "adjust: and up again: the clipboard holds \"$(desktop_paste)\", expected \"#FF6347\""
    kill "$window"
}

case_pick_centre() {
    local calls
    desktop_background 3A7BC8
    calls=$(calls_so_far)
    start_pick centre --pick
    picker_click $((calls + 1)) $((desktop_width / 2)) $((desktop_height / 2))
    expect_pick centre "#3A7BC8"
}

case_pick_css() {
    local calls
    desktop_background C0FFEE
    calls=$(calls_so_far)
    start_pick css --pick --format rgb
    picker_click $((calls + 1)) 1100 650
    expect_pick css "rgb(192 255 238)"
}

case_escape() {
    local calls
    calls=$(calls_so_far)
    start_pick escape --pick
    picker_escape $((calls + 1))
    end_pick escape
    [ "$status" -eq 1 ] || fail "escape: exit $status, expected 1: $(said escape)"
    [ ! -s "$work/escape.out" ] || fail "escape: printed $(cat "$work/escape.out")"
    [ -z "$(said escape)" ] || fail "escape: said \"$(said escape)\""
    made_no_window escape
    echo "$DESKTOP_NAME: Escape answered $(portal_answers | tail -n 1), $(answer_ms) ms after the call"
    [ "$(calls_so_far)" -eq $((calls + 1)) ] || fail "escape: the portal was asked again: $(portal_calls | tail -n +$((calls + 1)) | tr '\n' ' ')"
}

server_gone() {
    ! pgrep -u "$(id -u)" -f "$bin/tintbox-clipboard" >/dev/null
}

# The code pastes into another program once tintbox has printed it, and the
# shell has it at once.
case_copy() {
    local calls started
    desktop_background 6A4C93
    desktop_copy "nothing copied"
    calls=$(calls_so_far)
    started=$(date +%s%N)
    (
        cd "$work"
        code=$(QT_QPA_PLATFORM=wayland "$bin/tintbox" --pick --copy 2>"$work/copy.err")
        echo "$? $code $(date +%s%N)" >"$work/copy.result"
    ) &
    desktop_pids+=($!)
    picker_click $((calls + 1)) 300 300
    within 100 test -s "$work/copy.result" || fail "copy: \$(tintbox --pick --copy) did not return"
    local status code ended
    read -r status code ended <"$work/copy.result"
    [ "$status" -eq 0 ] || fail "copy: exit $status: $(cat "$work/copy.err")"
    [ "$code" = "#6A4C93" ] || fail "copy: printed \"$code\""
    [ $(( (ended - started) / 1000000000 )) -lt 15 ] || fail "copy: returned only after $(( (ended - started) / 1000000000 )) s"
    within 50 eval '[ "$(desktop_paste)" = "#6A4C93" ]' \
        || fail "copy: the clipboard holds \"$(desktop_paste)\", expected 6A4C93"
    # GNOME keeps a copy of its own: tintbox-clipboard ends at once, and the
    # code still pastes. Elsewhere it serves until another program copies.
    if [ "$DESKTOP_NAME" = gnome ]; then
        within 50 server_gone || fail "copy: tintbox-clipboard stays on a desktop that keeps the clipboard"
        [ "$(desktop_paste)" = "#6A4C93" ] || fail "copy: GNOME did not keep the code: \"$(desktop_paste)\""
    else
        pgrep -u "$(id -u)" -f "$bin/tintbox-clipboard" >/dev/null || fail "copy: nothing serves the code"
    fi
    # Nothing of Tintbox stays once another program has copied.
    desktop_copy "taken"
    within 50 server_gone || fail "copy: tintbox-clipboard stays after another program's copy"
    within 50 eval '[ "$(desktop_paste)" = taken ]' || fail "copy: the other program's copy is not on the clipboard"
}

# The desktop's picker cannot run: the portal answers at once.
case_broken() {
    local calls
    calls=$(calls_so_far)
    start_pick broken --pick
    end_pick broken
    [ "$status" -eq 2 ] || fail "broken: exit $status, expected 2: $(said broken)"
    [ ! -s "$work/broken.out" ] || fail "broken: printed $(cat "$work/broken.out")"
    [ "$(said broken | wc -l)" -eq 1 ] || fail "broken: said \"$(said broken)\", not one line"
    made_no_window broken
    echo "$DESKTOP_NAME: a picker that cannot run: $(said broken)"
    echo "$DESKTOP_NAME: the portal answered $(portal_answers | tail -n 1) $(answer_ms) ms after the call"
}

if [ "${1:-}" = --session ]; then
    desktop_session "$2" "$3"
    desktop_start
    cases=${TINTBOX_DESKTOP_CASES:-window adjust pick_centre pick_css escape copy broken}
    for name in $cases; do
        case $name in
        broken) desktop_break_picker ;;
        esac
        "case_$name"
        echo "$DESKTOP_NAME: $name passed"
    done
    echo PASS
    exit 0
fi

desktop=${1:?usage: $0 DESKTOP TINTBOX HELPER...}
shift
desktop_main "$desktop" "$@" "$(dirname "$0")/../../packaging/color.lib"
