# sway for desktop.sh: xdg-desktop-portal-wlr, whose picker is slurp (and grim
# reads the pixel). The seat's own commands click and move the pointer;
# virtualinput gives the seat its devices and types.

desktop_portals=(wlr gtk)
# What the screen shows as sway starts.
sway_first_background=${sway_first_background:-000000}

start_desktop() {
    local tool
    for tool in sway swaymsg grim slurp; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [ -x "$bin/virtualinput" ] || skip "virtualinput was not built (libwayland-dev or libxkbcommon-dev is missing)"
    cat >"$work/sway.conf" <<CONF
output * bg #$sway_first_background solid_color
output HEADLESS-1 mode ${desktop_width}x$desktop_height
focus_follows_mouse no
exec printf '%s %s\\n' "\$WAYLAND_DISPLAY" "\$DISPLAY" >$work/sway.env.new && mv $work/sway.env.new $work/sway.env
CONF
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 background_program sway \
        sway -c "$work/sway.conf"
    within 150 test -s "$work/sway.env" || fail "sway did not start"
    read -r WAYLAND_DISPLAY DISPLAY <"$work/sway.env"
    SWAYSOCK=$(echo "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
    export WAYLAND_DISPLAY DISPLAY SWAYSOCK XDG_CURRENT_DESKTOP=sway
    # A seat without devices gives its clients no pointer and no keyboard:
    # these stay for the whole session.
    start_input "$bin/virtualinput"
}

sway_pixel_is() {
    [ "$(grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n')" = "${3,,}" ]
}

desktop_background() {
    swaymsg "output * bg #$1 solid_color" >/dev/null
    within 50 sway_pixel_is 5 5 "$1" || fail "the background did not turn #$1"
}

# The wlr back end's picker (slurp) is up once it holds the keyboard: no
# window has the seat's focus.
desktop_picker_up() {
    pgrep -u "$(id -u)" -x slurp >/dev/null && swaymsg -t get_seats | grep -q '"focus": 0,'
}

desktop_click() {
    desktop_away_from "$1"
    swaymsg "seat - cursor set $1 $2, seat - cursor press button1, seat - cursor release button1," \
        "seat - cursor set $away_x $away_y" >/dev/null
}

desktop_move() {
    swaymsg "seat - cursor set $1 $2" >/dev/null
}

# The wlr back end finds neither grim nor slurp.
desktop_break_picker() {
    desktop_use_portal "$work/portals" /nonexistent
}

desktop_state() {
    echo "--- windows (name, pid, focused) and the seat"
    swaymsg -t get_tree | grep -E '^ *"(name|pid|focused)"' | grep -B1 -A1 '"pid"'
    swaymsg -t get_seats | grep '"focus"'
}
