# KWin for desktop.sh: xdg-desktop-portal-kde, whose picker is KWin's colour
# picker effect. kwininput clicks and types through KWin's fake input
# protocol; KWin alone draws black, so one window of a colour (solidwindow)
# covers it.

desktop_portals=(kde)

start_desktop() {
    command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
    compgen -G "/usr/lib/*/qt5/plugins/platforms/libqwayland-generic.so" >/dev/null \
        || skip "Qt 5's Wayland platform (qtwayland5), which the KDE portal needs, is not installed"
    [ -x "$bin/kwininput" ] || skip "kwininput was not built"
    [ -x "$bin/solidwindow" ] || skip "solidwindow was not built"
    # The binary carries a file capability; where the bounding set lacks it (a
    # container), it cannot be run, and a plain copy can.
    cp "$(command -v kwin_wayland)" "$bin/kwin_wayland"
    export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    export WAYLAND_DISPLAY=tintbox-kwin
    start_kwin O2
    start_input "$bin/kwininput"
}

# KWin with the given compositing (O2: OpenGL 2, Q: QPainter).
start_kwin() {
    # Fake input and screenshots for every client.
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_COMPOSE=$1 \
        background_program kwin "$bin/kwin_wayland" --virtual \
        --socket "$WAYLAND_DISPLAY" --width "$desktop_width" --height "$desktop_height" --no-lockscreen
    kwin_pid=$last_pid
    if ! within 300 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
        kill -0 "$kwin_pid" 2>/dev/null || skip "KWin cannot start here: $(tail -n 3 "$work/kwin.log" | tr '\n' ' ')"
        fail "KWin did not start"
    fi
    within 300 name_owned org.kde.KWin || fail "KWin is not on the bus"
}

solid_pid=""
desktop_background() {
    # One window of the colour over everything, for the whole session.
    if [ -z "$solid_pid" ]; then
        mkfifo "$work/solid"
        QT_QPA_PLATFORM=wayland "$bin/solidwindow" <"$work/solid" >"$work/solid.out" 2>"$work/solid.log" &
        solid_pid=$!
        desktop_pids+=($!)
        exec 9>"$work/solid"
    fi
    local shown
    shown=$(grep -c shown "$work/solid.out" || true)
    echo "$1" >&9
    within 100 eval '[ "$(grep -c shown "$work/solid.out")" -gt '"$shown"' ]' \
        || fail "the window of #$1 did not show"
}

# The back end asks KWin for its picker, which shows at once.
desktop_picker_interface=org.kde.kwin.ColorPicker
desktop_picker_member=pick

# KWin starts again without OpenGL compositing (QPainter), where it has no
# picker. Its clients and its seat are gone after it.
desktop_break_picker() {
    kill "$kwin_pid"
    wait "$kwin_pid" 2>/dev/null || true
    rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    start_kwin Q
    desktop_use_portal "$work/portals"
}
