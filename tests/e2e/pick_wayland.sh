#!/bin/bash
# Picking through the real desktop portal on a real Wayland desktop: a headless
# sway (desktop.sh, desktop_sway.sh), and on a private session bus
# xdg-desktop-portal with its wlr backend (which needs PipeWire) and the gtk
# backend for access dialogs. The program runs natively and as an X client
# through Xwayland; Ctrl+E starts the desktop's picker, the compositor's seat
# clicks it, and Ctrl+T puts the colour on the clipboard, read with wl-paste.
# A quick Escape in the desktop's picker shows and changes nothing. Without an
# Access backend, and with a backend that cannot start or run its picker, one
# message box says so and no second box follows it.
#
#   tests/e2e/pick_wayland.sh TINTBOX VIRTUALINPUT
set -euo pipefail
desktop_width=800
desktop_height=600
. "$(dirname "$0")/desktop.sh"

windows_of() {
    swaymsg -t get_tree | grep -c "\"pid\": $1," || true
}

has_windows() {
    [ "$(windows_of "$1")" -eq "$2" ]
}

has_focus() {
    swaymsg "[pid=$1 con_id=__focused__] nop" >/dev/null 2>&1
}

focus_program() {
    local _
    for _ in $(seq 20); do
        swaymsg "[pid=$1] focus" >/dev/null
        within 5 has_focus "$1" && return 0
    done
    fail "the program $1 does not take the focus"
}

calls_so_far() {
    portal_calls | wc -l
}

# Ctrl+E in the program until the portal is asked: a key that came before
# the program had the keyboard went nowhere.
pick_in() {
    local pid=$1 calls _
    calls=$(calls_so_far)
    for _ in 1 2 3 4 5; do
        focus_program "$pid"
        desktop_keys ctrl+e
        within 30 eval '[ "$(calls_so_far)" -gt '"$calls"' ]' && return 0
    done
    fail "Ctrl+E did not reach the program $pid"
}

expect_clipboard() {
    local expected=$1 what=$2
    within 50 eval '[ "$(desktop_paste 2)" = "$expected" ]' \
        || fail "$what: the clipboard holds \"$(desktop_paste)\", expected \"$expected\""
}

# The colour Tintbox shows, through its Ctrl+T, pressed until the clipboard
# holds it: a colour that came late is still copied. Its one window stays
# the only one.
expect_colour() {
    local pid=$1 expected=$2 what=$3 _
    within 50 has_windows "$pid" 1 || fail "$what: $(windows_of "$pid") windows instead of 1"
    desktop_copy "nothing copied"
    for _ in $(seq 20); do
        focus_program "$pid"
        desktop_keys ctrl+t
        if within 5 eval '[ "$(desktop_paste 2)" = "$expected" ]'; then
            has_windows "$pid" 1 || fail "$what: $(windows_of "$pid") windows instead of 1"
            return 0
        fi
    done
    fail "$what: the clipboard holds \"$(desktop_paste)\", expected \"$expected\""
}

server_gone() {
    ! pgrep -u "$(id -u)" -f "$bin/tintbox-clipboard" >/dev/null
}

start_program() {
    local name=$1 platform=$2
    mkdir -p "$work/$name"
    cp "$bin/color.lib" "$work/$name/"
    (cd "$work/$name" && QT_QPA_PLATFORM=$platform exec "$bin/tintbox") >"$work/$name.log" 2>&1 &
    desktop_pids+=($!)
    program=$!
    within 150 has_windows "$program" 1 || fail "$name: no window"
}

# The message box a failed pick shows: one, closed with Enter, after which
# the window alone is left. (Its words are checked against a stand-in portal
# by tst_portalpick.)
expect_one_message() {
    local pid=$1 what=$2
    within 100 has_windows "$pid" 2 || fail "$what: no message box"
    desktop_keys Return
    within 50 has_windows "$pid" 1 || fail "$what: $(windows_of "$pid") windows where the main window alone belongs"
}

session() {
    # A Screenshot backend that cannot start, for the portal's folder broken/.
    mkdir -p "$1/services"
    printf '[D-BUS Service]\nName=org.freedesktop.impl.portal.desktop.tintboxbroken\nExec=/bin/false\n' \
        >"$1/services/org.freedesktop.impl.portal.desktop.tintboxbroken.service"
    desktop_session "$1" sway
    sway_first_background=3A7BC8
    desktop_start
    command -v Xwayland >/dev/null || skip "Xwayland is not installed"
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
        || skip "Qt's Wayland platform (qt6-wayland) is not installed"
    local portals=/usr/share/xdg-desktop-portal/portals
    mkdir -p "$work/noaccess" "$work/broken"
    cp "$portals/wlr.portal" "$work/noaccess/"
    cp "$portals/gtk.portal" "$work/broken/"
    sed 's/^DBusName=.*/DBusName=org.freedesktop.impl.portal.desktop.tintboxbroken/' "$portals/wlr.portal" \
        >"$work/broken/broken.portal"

    # Natively: the pixel clicked, then a quick Escape changes nothing.
    start_program native wayland
    local native=$program
    pick_in "$native"
    picker_click "$(calls_so_far)" 10 10
    expect_colour "$native" "#3A7BC8" "natively"
    desktop_background C0FFEE
    pick_in "$native"
    picker_escape "$(calls_so_far)"
    expect_colour "$native" "#3A7BC8" "natively after Escape"

    # `tintbox --pick --copy` natively and as an X client: $(...) has the
    # code at once, the code pastes while a server of its own keeps it (sway
    # keeps nothing of an owner that has ended), and that server ends once
    # another program copies.
    local platform colour format code_text calls
    for platform in wayland xcb; do
        colour=$([ "$platform" = wayland ] && echo 2E8B57 || echo 8B008B)
        format=$([ "$platform" = wayland ] && echo rgb || echo hex)
        code_text=$([ "$platform" = wayland ] && echo 'rgb(46 139 87)' || echo "$colour")
        desktop_background "$colour"
        rm -f "$work/copied"
        calls=$(calls_so_far)
        (
            status=0
            code=$(QT_QPA_PLATFORM=$platform "$bin/tintbox" --pick --copy --format "$format" 2>"$work/copy.err") \
                || status=$?
            echo "$status $code" >"$work/copied"
        ) &
        desktop_pids+=($!)
        picker_click $((calls + 1)) 10 10
        # Returned while the server goes on (checked below): not held by it.
        # A sanitizer build's start and leak check take seconds on their own.
        within 300 test -s "$work/copied" \
            || fail "--copy ($platform): \$(...) did not return: $(cat "$work/copy.err"; for p in $(pgrep -u "$(id -u)" -f "$bin/tintbox"); do tr '\0' ' ' <"/proc/$p/cmdline"; ls -l "/proc/$p/fd" | tail -n +2; done)"
        [ "$(cat "$work/copied")" = "0 $code_text" ] || fail "--copy ($platform): $(cat "$work/copied" "$work/copy.err")"
        expect_clipboard "$code_text" "--copy ($platform)"
        # The colour data goes along with a code as with a CSS form, each
        # channel in 16 bits, then alpha.
        [ "$(wl-paste -t application/x-color 2>/dev/null | od -An -tx1 | tr -d ' \n')" \
            = "$(echo "$colour" | sed 's/\(..\)/\1\1/g; s/$/ffff/' | tr 'A-F' 'a-f')" ] \
            || fail "--copy ($platform, $format): colour data wrong among $(wl-paste --list-types | tr '\n' ' ')"
        pgrep -u "$(id -u)" -f "$bin/tintbox-clipboard" >/dev/null || fail "--copy ($platform): nothing serves the code"
        desktop_copy taken
        within 50 server_gone || fail "--copy ($platform): the clipboard's server stays after another copy"
        expect_clipboard "taken" "--copy ($platform), another program's copy"
    done
    desktop_background C0FFEE

    # As an X client through Xwayland, the same.
    start_program x11 xcb
    local x11=$program
    pick_in "$x11"
    picker_click "$(calls_so_far)" 790 590
    expect_colour "$x11" "#C0FFEE" "through Xwayland"
    desktop_background 2B2D42
    pick_in "$x11"
    picker_escape "$(calls_so_far)"
    expect_colour "$x11" "#C0FFEE" "through Xwayland after Escape"
    # Its part is done. Ended, it cannot take the keyboard from the native
    # one: once, on a loaded machine, the native window's Ctrl+E reached it.
    kill "$x11"
    within 50 has_windows "$x11" 0 || fail "the X client's window stays"

    # No Access backend: the portal has no Screenshot interface at all.
    desktop_use_portal "$work/noaccess"
    focus_program "$native"
    desktop_keys ctrl+e
    expect_one_message "$native" "without an Access backend"
    expect_colour "$native" "#3A7BC8" "without an Access backend"

    # A Screenshot backend that cannot start: the portal then has no
    # Screenshot interface either.
    desktop_use_portal "$work/broken"
    focus_program "$native"
    desktop_keys ctrl+e
    expect_one_message "$native" "with a backend that cannot start"
    expect_colour "$native" "#3A7BC8" "with a backend that cannot start"

    # A backend that cannot run its picker (the wlr backend's grim and slurp
    # are not on its PATH): the portal answers at once that the pick ended,
    # sooner than anyone could press Escape; the program says so once and
    # tries nothing more.
    desktop_break_picker
    calls=$(calls_so_far)
    focus_program "$native"
    desktop_keys ctrl+e
    expect_one_message "$native" "with a backend that cannot run its picker"
    expect_colour "$native" "#3A7BC8" "with a backend that cannot run its picker"
    [ "$(portal_calls | tail -n +$((calls + 1)) | tr '\n' ' ')" = "PickColor " ] \
        || fail "the portal was asked: $(portal_calls | tail -n +$((calls + 1)) | tr '\n' ' ')"
    echo "sway: a picker that cannot run answered $(portal_answers | tail -n 1) $(answer_ms) ms after the call"
    echo "PASS"
}

if [ "${1:-}" = --session ]; then
    session "$2"
    exit
fi

tintbox=$(realpath "${1:?usage: $0 TINTBOX VIRTUALINPUT}")
desktop_main sway "$tintbox" "$(dirname "$tintbox")/tintbox-clipboard" "${2:?usage: $0 TINTBOX VIRTUALINPUT}" \
    "$(dirname "$0")/../../packaging/color.lib"
