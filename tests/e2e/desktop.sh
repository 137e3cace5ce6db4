# A headless Wayland desktop with its real portal, for the end-to-end tests:
# sway (xdg-desktop-portal-wlr), GNOME Shell (xdg-desktop-portal-gnome) or KWin
# (xdg-desktop-portal-kde). Sourced by a test script (bash), which calls
#
#   desktop_main DESKTOP FILE...   at its start: copies the files (programs,
#                                  helpers) into bin/ of a fresh work folder and
#                                  runs the script again as an unprivileged user
#                                  ("$0" --session WORK DESKTOP), in a process
#                                  group that is ended as a whole afterwards.
#                                  Exits with the session's status.
#   desktop_start                  in the session: the bus, PipeWire, the
#                                  compositor, a pointer and a keyboard, the
#                                  portal. Skips (exit 77) saying why where the
#                                  desktop cannot run here.
#
# and then, in the session:
#   desktop_background RRGGBB      the whole screen in one colour
#   desktop_click X Y              a click of the seat's pointer
#   desktop_keys CHORD...          keys of the seat's keyboard: ctrl+e Escape
#   desktop_paste [SECONDS]        the clipboard's text (time-out: 5 s)
#   desktop_copy TEXT              puts TEXT on the clipboard
#   picker_click X Y               waits for the desktop's picker, clicks it
#                                  and waits until the portal has answered
#   picker_escape                  the same with Escape
#   portal_calls / portal_answers  the Screenshot portal's calls and answers
#                                  so far, one a line ("PickColor",
#                                  "Response 1")
#   desktop_use_portal DIR         restarts the portal with the portal files
#                                  of DIR (default: the desktop's own)
#   within TENTHS COMMAND...       waits for a command to succeed
#   fail MESSAGE / skip MESSAGE    ends the test (1, 77) with the logs
#
# Every desktop gets a screen of 1280x800 and DESKTOP_NAME (sway, gnome, kde).
# sway and GNOME will not run as root, and the portals would not let root's
# programs in: started as root, the session runs as the system user
# tintboxtest (made if missing).

desktop_user=tintboxtest
desktop_width=1280
desktop_height=800

skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    local log
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log" .log)" >&2
            tail -n 30 "$log" >&2
        fi
    done
    exit 1
}

within() {
    local tenths=$1 _
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# --- Run as the unprivileged user ---------------------------------------------

desktop_main() {
    local desktop=$1 file
    shift
    work=$(mktemp -d)
    desktop_session_pid=""
    trap desktop_main_cleanup EXIT
    mkdir -p "$work/bin" "$work/home" "$work/run"
    chmod 700 "$work/run"
    # A helper that was not built is missing in bin/: the desktop that needs
    # it is skipped.
    for file in "$@" "$0" "$(dirname "$0")/desktop.sh"; do
        if [ -e "$file" ]; then
            cp "$file" "$work/bin/"
        fi
    done
    local run_as=()
    if [ "$(id -u)" -eq 0 ]; then
        if ! id "$desktop_user" >/dev/null 2>&1; then
            # Another test may make it at the same moment.
            useradd --system --user-group --no-create-home --home-dir /nonexistent \
                --shell /usr/sbin/nologin "$desktop_user" 2>/dev/null || id "$desktop_user" >/dev/null \
                || skip "cannot make the user $desktop_user"
        fi
        chown -R "$desktop_user:$desktop_user" "$work"
        chmod 755 "$work"
        run_as=(setpriv "--reuid=$desktop_user" "--regid=$desktop_user" --clear-groups)
    fi
    local sanitizers=() name
    # As are the cases asked for, and a trace of the session's steps.
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TINTBOX_DESKTOP_CASES TINTBOX_DESKTOP_TRACE; do
        [ -n "${!name:-}" ] && sanitizers+=("$name=${!name}")
    done
    setsid "${run_as[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin "${sanitizers[@]}" \
        bash "$work/bin/$(basename "$0")" --session "$work" "$desktop" &
    desktop_session_pid=$!
    local status=0
    wait "$desktop_session_pid" || status=$?
    exit "$status"
}

desktop_main_cleanup() {
    if [ -n "$desktop_session_pid" ]; then
        # Everything the session started is in its process group, also what
        # outlived it (services the bus started, a clipboard's server).
        kill -TERM -- "-$desktop_session_pid" 2>/dev/null || true
        wait "$desktop_session_pid" 2>/dev/null || true
        sleep 0.3
        kill -KILL -- "-$desktop_session_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}

# --- The session --------------------------------------------------------------

desktop_pids=()
desktop_cleanup() {
    local pid _
    for pid in "${desktop_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    # gnome-shell may take its time, or hang, as it ends.
    for _ in $(seq 50); do
        for pid in "${desktop_pids[@]}"; do
            kill -0 "$pid" 2>/dev/null && break
        done
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    for pid in "${desktop_pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# Runs a program in the background for the session's lifetime: background LOG
# COMMAND...
background_program() {
    local log=$1
    shift
    "$@" >"$work/$log.log" 2>&1 &
    desktop_pids+=($!)
    last_pid=$!
}

desktop_session() {
    work=$1
    DESKTOP_NAME=$2
    bin=$work/bin
    if [ -n "${TINTBOX_DESKTOP_TRACE:-}" ]; then
        set -x
    fi
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SWAYSOCK QT_QPA_PLATFORM QT_ACCESSIBILITY
    trap desktop_cleanup EXIT
    trap 'echo "the session got SIGTERM" >&2; exit 1' TERM
    trap 'echo "the session got SIGINT" >&2; exit 1' INT
    cd "$work"
}

# A bus of the given type (session, system) listening in the runtime folder,
# whose services are those of $work/services; its address goes into the
# variable named second.
start_bus() {
    local type=$1 variable=$2
    mkdir -p "$work/services"
    cat >"$work/$type-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$type</type>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
  <include ignore_missing="yes">$work/$type-bus-more.conf</include>
</busconfig>
CONF
    dbus-daemon --config-file="$work/$type-bus.conf" --nofork \
        --print-address=3 3>"$work/$type-bus.address" 2>"$work/$type-bus.log" &
    desktop_pids+=($!)
    within 100 test -s "$work/$type-bus.address" || fail "dbus-daemon ($type) did not start"
    printf -v "$variable" '%s' "$(head -n1 "$work/$type-bus.address")"
    export "${variable?}"
}

# The bus starts the services as in a session, without systemd.
add_services() {
    local name
    for name in "$@"; do
        [ -e "/usr/share/dbus-1/services/$name.service" ] || continue
        grep -v '^SystemdService=' "/usr/share/dbus-1/services/$name.service" >"$work/services/$name.service"
    done
}

desktop_start() {
    local portals=()
    case $DESKTOP_NAME in
    sway) portals=(wlr gtk) ;;
    gnome) portals=(gnome gtk) ;;
    kde) portals=(kde) ;;
    *) fail "no desktop $DESKTOP_NAME" ;;
    esac
    mkdir -p "$work/services" "$work/portals"
    local portal
    for portal in "${portals[@]}"; do
        [ -e "/usr/share/xdg-desktop-portal/portals/$portal.portal" ] \
            || skip "the portal backend $portal is not installed"
        cp "/usr/share/xdg-desktop-portal/portals/$portal.portal" "$work/portals/"
    done
    add_services org.freedesktop.portal.Desktop org.freedesktop.impl.portal.PermissionStore \
        org.freedesktop.impl.portal.desktop.wlr org.freedesktop.impl.portal.desktop.gtk \
        org.freedesktop.impl.portal.desktop.gnome org.freedesktop.impl.portal.desktop.kde ca.desrt.dconf
    command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed"
    command -v pipewire >/dev/null || skip "pipewire is not installed"
    [ -x /usr/libexec/xdg-desktop-portal ] || skip "xdg-desktop-portal is not installed"
    command -v wl-paste >/dev/null || skip "wl-clipboard is not installed"
    start_bus session DBUS_SESSION_BUS_ADDRESS
    export XDG_SESSION_TYPE=wayland
    background_program pipewire pipewire
    within 100 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start"
    "start_$DESKTOP_NAME"
    # What the portal is asked and answers, for the tests to wait on.
    background_program portal-traffic dbus-monitor --session \
        "type='method_call',interface='org.freedesktop.portal.Screenshot'" \
        "type='signal',interface='org.freedesktop.portal.Request',member='Response'"
    desktop_use_portal "$work/portals"
}

# The portal and its backends start again with the portal files of the given
# folder; they are started at once, as in a session where they have long run.
desktop_use_portal() {
    local dir=${1:-$work/portals} path=${2:-$PATH} name pid
    for name in org.freedesktop.portal.Desktop $(sed -n 's/^DBusName=//p' "$work"/portals/*.portal); do
        pid=$(pid_of_name "$name" || true)
        if [ -n "$pid" ]; then
            kill "$pid"
            within 50 name_gone "$name" || fail "$name did not end"
        fi
    done
    local environment="XDG_DESKTOP_PORTAL_DIR,$dir,PATH,$path,WAYLAND_DISPLAY,$WAYLAND_DISPLAY"
    environment+=",XDG_CURRENT_DESKTOP,$XDG_CURRENT_DESKTOP,XDG_SESSION_TYPE,wayland,QT_QPA_PLATFORM,wayland"
    [ -n "${DISPLAY:-}" ] && environment+=",DISPLAY,$DISPLAY"
    dbus-send --session --type=method_call --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.UpdateActivationEnvironment "dict:string:string:$environment"
    for name in $(sed -n 's/^DBusName=//p' "$dir"/*.portal 2>/dev/null); do
        # A backend may miss a call that comes while it starts, until another
        # one wakes it; the front end would wait for it in vain as it starts.
        within 150 dbus-send --session --print-reply --reply-timeout=300 --dest="$name" \
            /org/freedesktop/portal/desktop org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 \
            || [ "$name" = org.freedesktop.impl.portal.desktop.tintboxbroken ] || fail "$name did not start"
    done
    dbus-send --session --print-reply --reply-timeout=20000 --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop org.freedesktop.DBus.Peer.Ping >/dev/null || fail "the portal did not start"
}

pid_of_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ {print $2}'
}

name_gone() {
    ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q true
}

name_owned() {
    ! name_gone "$1"
}

portal_calls() {
    sed -n 's/.*interface=org.freedesktop.portal.Screenshot; member=\([A-Za-z]*\).*/\1/p' "$work/portal-traffic.log"
}

portal_answers() {
    { grep -A1 'member=Response' "$work/portal-traffic.log" || true; } | sed -n 's/^ *uint32 \([0-9]*\)/Response \1/p'
}

# The desktop's picker cannot run: KWin starts again without OpenGL
# compositing (QPainter), where it has no picker; the wlr backend finds
# neither grim nor slurp; GNOME's portal backend cannot reach the shell's
# picker (the session bus refuses its call). Its clients and its seat are gone
# after it on KDE.
desktop_break_picker() {
    local refused
    case $DESKTOP_NAME in
    sway)
        desktop_use_portal "$work/portals" /nonexistent
        return
        ;;
    kde)
        kill "$kwin_pid"
        wait "$kwin_pid" 2>/dev/null || true
        rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
        start_kwin Q
        desktop_use_portal "$work/portals"
        return
        ;;
    gnome) refused='send_destination="org.gnome.Shell.Screenshot" send_interface="org.gnome.Shell.Screenshot"' ;;
    esac
    cat >"$work/session-bus-more.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <policy context="mandatory">
    <deny $refused/>
  </policy>
</busconfig>
CONF
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ReloadConfig >/dev/null || fail "the bus did not read its new rules"
}

# --- The seat: a pointer and a keyboard ----------------------------------------

# The input helper of the desktop reads lines (chords of evdev key codes, or
# "click X Y") and answers "done" once the compositor has them.
start_input() {
    mkfifo "$work/input" "$work/input-done"
    "$@" <"$work/input" >"$work/input-done" 2>"$work/input.log" &
    desktop_pids+=($!)
    exec 7>"$work/input" 8<"$work/input-done"
    read -r -t 20 -u 8 answer && [ "$answer" = ready ] || fail "no pointer and keyboard on the seat"
}

input_line() {
    echo "$*" >&7
    read -r -t 10 -u 8 answer && [ "$answer" = done ] || fail "the seat did not take: $*"
}

desktop_keys() {
    local code chords=() chord key
    for chord in "$@"; do
        code=""
        for key in ${chord//+/ }; do
            case $key in
            ctrl) key=29 ;; shift) key=42 ;; c) key=46 ;; e) key=18 ;; t) key=20 ;; v) key=47 ;;
            Escape) key=1 ;; Return) key=28 ;;
            j) key=36 ;; Tab) key=15 ;; Left) key=105 ;; Right) key=106 ;; Down) key=108 ;;
            *) fail "no key code for $key" ;;
            esac
            code+=${code:++}$key
        done
        chords+=("$code")
    done
    input_line "${chords[*]}"
}

# The pointer goes off the point at once after the click: the wlr backend's
# grim reads the pixel after the click, with the pointer drawn into it.
desktop_click() {
    # Along the bottom edge, clear of the pixel desktop_background reads.
    local away_x=5 away_y=$((desktop_height - 5))
    [ "$1" -lt $((desktop_width / 2)) ] && away_x=$((desktop_width - 5))
    if [ "$DESKTOP_NAME" = sway ]; then
        swaymsg "seat - cursor set $1 $2, seat - cursor press button1, seat - cursor release button1," \
            "seat - cursor set $away_x $away_y" >/dev/null
    else
        # The pointer first rests on the point, as a hand's would.
        input_line move "$1" "$2"
        sleep 0.3
        input_line click "$1" "$2"
        input_line move "$away_x" "$away_y"
    fi
}

desktop_move() {
    if [ "$DESKTOP_NAME" = sway ]; then
        swaymsg "seat - cursor set $1 $2" >/dev/null
    else
        input_line move "$1" "$2"
    fi
}

answers_beyond() {
    [ "$(portal_answers | wc -l)" -gt "$1" ]
}

# Waits for the portal to be asked (the Nth call, N from 1), then for the
# desktop's picker, and acts on it until the portal answers.
picker_act() {
    local calls=$1 _ answers
    shift
    within 150 eval '[ "$(portal_calls | wc -l)" -ge '"$calls"' ]' || fail "the portal was not asked"
    answers=$(portal_answers | wc -l)
    for _ in 1 2 3; do
        # The picker takes a moment to show after the call; an early click or
        # key goes elsewhere and is tried again.
        sleep 1.5
        [ "$answers" -lt "$(portal_answers | wc -l)" ] && fail "the portal answered before the picker was used"
        "$@"
        within 30 answers_beyond "$answers" && return 0
    done
    fail "the desktop's picker took nothing"
}

# picker_click CALLS X Y: the pointer is moved off the point afterwards where
# the picker would draw it into the pixel it reads.
picker_click() {
    picker_act "$1" desktop_click "$2" "$3"
}

picker_escape() {
    picker_act "$1" desktop_keys Escape
}

# --- The clipboard -------------------------------------------------------------

desktop_paste() {
    timeout "${1:-5}" wl-paste --no-newline 2>/dev/null
}

desktop_copy() {
    printf '%s' "$1" | timeout 5 wl-copy
}

# --- sway ----------------------------------------------------------------------

start_sway() {
    local tool
    for tool in sway swaymsg grim slurp; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [ -x "$bin/virtualinput" ] || skip "virtualinput was not built (libwayland-dev or libxkbcommon-dev is missing)"
    cat >"$work/sway.conf" <<CONF
output * bg #000000 solid_color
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

# --- GNOME Shell ---------------------------------------------------------------

start_gnome() {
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

# --- KWin ----------------------------------------------------------------------

start_kde() {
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

# --- The known colour ------------------------------------------------------------

solid_pid=""
desktop_background() {
    case $DESKTOP_NAME in
    sway)
        swaymsg "output * bg #$1 solid_color" >/dev/null
        within 50 sway_pixel_is 5 5 "$1" || fail "the background did not turn #$1"
        ;;
    gnome)
        gsettings set org.gnome.desktop.background primary-color "#$1"
        within 50 gnome_pixel_is $((desktop_width - 10)) 500 "$1" || fail "the background did not turn #$1"
        ;;
    kde)
        # KWin alone draws black: one window of the colour over everything,
        # for the whole session.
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
        ;;
    esac
}
