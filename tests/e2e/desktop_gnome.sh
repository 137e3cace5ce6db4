# GNOME Shell for desktop.sh: xdg-desktop-portal-gnome, whose picker is the
# shell's own. mutterinput clicks and types through mutter's remote desktop
# interface, and reads the screen's pixels.

desktop_portals=(gnome gtk)

start_desktop() {
    command -v gnome-shell >/dev/null || skip "gnome-shell is not installed"
    command -v gsettings >/dev/null || skip "gsettings is not installed"
    [ -x "$bin/mutterinput" ] || skip "mutterinput was not built"
    # gnome-shell ends at once without a system bus; logind may stay absent.
    start_bus system DBUS_SYSTEM_BUS_ADDRESS
    export XDG_CURRENT_DESKTOP=GNOME
    # A known colour, no hot corner and no banners, set before the shell starts.
    gsettings set org.gnome.desktop.background picture-uri ''
    gsettings set org.gnome.desktop.background picture-uri-dark ''
    gsettings set org.gnome.desktop.background picture-options none
    gsettings set org.gnome.desktop.background color-shading-type solid
    gsettings set org.gnome.desktop.background primary-color '#000000'
    gsettings set org.gnome.desktop.interface enable-hot-corners false
    gsettings set org.gnome.desktop.notifications show-banners false
    gsettings set org.gnome.desktop.session idle-delay 0
    gsettings set org.gnome.desktop.screensaver lock-enabled false
    background_program gnome-shell gnome-shell --headless --wayland --no-x11 \
        --virtual-monitor "${desktop_width}x$desktop_height"
    local shell=$last_pid
    if ! within 400 name_owned org.gnome.Mutter.RemoteDesktop; then
        kill -0 "$shell" 2>/dev/null || skip "gnome-shell cannot start here: $(tail -n 3 "$work/gnome-shell.log" | tr '\n' ' ')"
        fail "gnome-shell did not start"
    fi
    within 100 eval 'compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" >/dev/null' || fail "gnome-shell has no Wayland socket"
    WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" | head -n1)")
    export WAYLAND_DISPLAY
    start_input "$bin/mutterinput"
    # It starts in the overview; Escape leaves it.
    within 300 gnome_shell_started || fail "gnome-shell did not finish starting"
    desktop_keys Escape
    within 50 gnome_overview_hidden || fail "the overview stays"
}

gnome_pixel_is() {
    local answer
    echo "pixel $1 $2" >&7
    read -r -t 10 -u 8 answer || fail "mutterinput did not answer"
    [ "$answer" = "${3^^}" ]
}

gnome_shell_started() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive >/dev/null 2>&1
}

gnome_overview_hidden() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive 2>/dev/null | grep -q false
}

desktop_background() {
    gsettings set org.gnome.desktop.background primary-color "#$1"
    within 50 gnome_pixel_is $((desktop_width - 10)) 500 "$1" || fail "the background did not turn #$1"
}

# The back end asks the shell for its picker, which shows at once.
desktop_picker_interface=org.gnome.Shell.Screenshot
desktop_picker_member=PickColor

# GNOME's back end cannot reach the shell's picker: the session bus refuses
# its call.
desktop_break_picker() {
    bus_refuses 'send_destination="org.gnome.Shell.Screenshot" send_interface="org.gnome.Shell.Screenshot"'
}
