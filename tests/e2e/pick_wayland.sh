#!/bin/bash
# Picking through the real desktop portal on a real Wayland desktop: a headless
# sway, and on a private session bus xdg-desktop-portal with its wlr backend
# (which needs PipeWire) and the gtk backend for access dialogs. The program
# runs natively and as an X client through Xwayland; Ctrl+E starts the
# desktop's picker, the compositor's seat clicks it, and Ctrl+T puts the colour
# on the clipboard, read with wl-paste. Escape in the desktop's picker shows
# and changes nothing. Without an Access backend, and with a backend that
# cannot start or run its picker, one message box says so and no second box
# follows it.
#
# sway will not run as root: started as root, the test runs the desktop as an
# unprivileged system user (tintboxtest, made if missing) in a folder of its
# own, with copies of the programs it runs.
#
#   tests/e2e/pick_wayland.sh TINTBOX VIRTUALINPUT
set -euo pipefail

user=tintboxtest
portals=/usr/share/xdg-desktop-portal/portals
services=/usr/share/dbus-1/services

skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    local log
    echo "FAIL: $*" >&2
    if [ -n "${SWAYSOCK:-}" ]; then
        echo "--- windows (name, pid, focused) and the seat" >&2
        swaymsg -t get_tree | grep -E '^ *"(name|pid|focused)"' | grep -B1 -A1 '"pid"' >&2 || true
        swaymsg -t get_seats | grep '"focus"' >&2 || true
    fi
    for log in "$work"/*.log; do
        if [ -s "$log" ]; then
            echo "--- $(basename "$log" .log)" >&2
            tail -n 40 "$log" >&2
        fi
    done
    exit 1
}

# --- The desktop session, run as the unprivileged user ----------------------

session_pids=()
session_cleanup() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}

# Waits up to $1 tenths of a second for the command after it to succeed.
within() {
    local tenths=$1 _
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

windows_of() {
    swaymsg -t get_tree | grep -c "\"pid\": $1," || true
}

has_windows() {
    [ "$(windows_of "$1")" -eq "$2" ]
}

# The desktop's picker (slurp, run by the wlr backend) is up once it holds
# the keyboard: no window has the seat's focus.
picker_up() {
    pgrep -u "$(id -u)" -x slurp >/dev/null && swaymsg -t get_seats | grep -q '"focus": 0,'
}

picker_gone() {
    ! pgrep -u "$(id -u)" -x slurp >/dev/null
}

# Types chords of keys on the seat's keyboard and waits until the compositor
# has them.
keys() {
    local code chords=() chord key
    for chord in "$@"; do
        code=""
        for key in ${chord//+/ }; do
            case $key in
            ctrl) key=29 ;; c) key=46 ;; e) key=18 ;; t) key=20 ;; Escape) key=1 ;; Return) key=28 ;;
            *) fail "no key code for $key" ;;
            esac
            code+=${code:++}$key
        done
        chords+=("$code")
    done
    echo "${chords[*]}" >&7
    read -r -t 10 -u 8 answer && [ "$answer" = done ] || fail "the keys $* were not typed"
}

# A click of the seat at x y that moves the pointer away at once: the picker
# would draw the pointer into the pixel it reads.
click_picker() {
    local _
    within 150 picker_up || fail "the desktop's picker did not start"
    for _ in 1 2 3; do
        sleep 0.3
        swaymsg "seat - cursor set $1 $2, seat - cursor press button1, seat - cursor release button1," \
            "seat - cursor set $3 $4" >/dev/null
        within 30 picker_gone && return 0
    done
    fail "the desktop's picker took no click"
}

escape_picker() {
    local _
    within 150 picker_up || fail "the desktop's picker did not start"
    for _ in 1 2 3; do
        sleep 0.3
        keys Escape
        within 30 picker_gone && return 0
    done
    fail "the desktop's picker took no Escape"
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

expect_clipboard() {
    local expected=$1 what=$2 got=""
    for _ in $(seq 50); do
        got=$(wl-paste --no-newline 2>/dev/null || true)
        [ "$got" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what: the clipboard holds \"$got\", expected \"$expected\""
}

# The colour Tintbox shows, through its Ctrl+T.
expect_colour() {
    local pid=$1 expected=$2 what=$3
    within 50 has_windows "$pid" 1 || fail "$what: $(windows_of "$pid") windows instead of 1"
    printf 'nothing copied' | wl-copy
    focus_program "$pid"
    keys ctrl+t
    expect_clipboard "$expected" "$what"
}

server_gone() {
    ! pgrep -u "$(id -u)" -f "$bin/tintbox-clipboard" >/dev/null
}

pixel_is() {
    [ "$(grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n')" = "${3,,}" ]
}

# Paints the whole output in one colour (rrggbb) and waits until it shows.
background() {
    swaymsg "output * bg #$1 solid_color" >/dev/null
    within 50 pixel_is 5 5 "$1" || fail "the background did not turn #$1"
}

start_program() {
    local name=$1 platform=$2
    mkdir -p "$work/$name"
    cp "$bin/color.lib" "$work/$name/"
    (cd "$work/$name" && QT_QPA_PLATFORM=$platform exec "$bin/tintbox") >"$work/$name.log" 2>&1 &
    session_pids+=($!)
    program=$!
    within 150 has_windows "$program" 1 || fail "$name: no window"
}

pid_of_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ {print $2}'
}

name_gone() {
    ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q true
}

# The portal and its backends start again with the portal files of the given
# folder (the front end reads them as it starts) and the given PATH, where the
# wlr backend finds the programs of its picker. They start at once, as in a
# session where they have long been running.
use_portals() {
    local name pid
    for name in org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.wlr; do
        pid=$(pid_of_name "$name" || true)
        if [ -n "$pid" ]; then
            kill "$pid"
            within 50 name_gone "$name" || fail "$name did not end"
        fi
    done
    dbus-send --session --type=method_call --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.UpdateActivationEnvironment \
        "dict:string:string:XDG_DESKTOP_PORTAL_DIR,$1,PATH,$2"
    # The wlr backend may miss a call that comes while it starts, until another
    # one wakes it; the front end would wait for it in vain as it starts.
    within 100 dbus-send --session --print-reply --reply-timeout=300 --dest=org.freedesktop.impl.portal.desktop.wlr \
        /org/freedesktop/portal/desktop org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 \
        || fail "the wlr backend did not start"
    dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop \
        org.freedesktop.DBus.Peer.Ping >/dev/null || fail "the portal did not start"
}

# The message box a failed pick shows: exactly one, also a second later.
# Closed with Enter. (Its words are
# checked against a stand-in portal by tst_portalpick.)
expect_one_message() {
    local pid=$1 what=$2
    within 100 has_windows "$pid" 2 || fail "$what: no message box"
    sleep 1
    has_windows "$pid" 2 || fail "$what: $(windows_of "$pid") windows where the message box alone belongs"
    keys Return
    within 50 has_windows "$pid" 1 || fail "$what: the message box stays"
}

session() {
    work=$1
    bin=$work/bin
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SWAYSOCK QT_QPA_PLATFORM QT_ACCESSIBILITY
    trap session_cleanup EXIT
    trap 'exit 1' TERM INT

    cat >"$work/sway.conf" <<CONF
output * bg #3A7BC8 solid_color
output HEADLESS-1 mode 800x600
focus_follows_mouse no
exec printf '%s %s\\n' "\$WAYLAND_DISPLAY" "\$DISPLAY" >$work/sway.env.new && mv $work/sway.env.new $work/sway.env
CONF
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" \
        >"$work/sway.log" 2>&1 &
    session_pids+=($!)
    within 150 test -s "$work/sway.env" || fail "sway did not start"
    read -r WAYLAND_DISPLAY DISPLAY <"$work/sway.env"
    SWAYSOCK=$(echo "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
    export WAYLAND_DISPLAY DISPLAY SWAYSOCK XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway

    # A seat without devices gives its clients no pointer and no keyboard.
    mkfifo "$work/keys" "$work/typed"
    "$bin/virtualinput" <"$work/keys" >"$work/typed" 2>"$work/virtualinput.log" &
    session_pids+=($!)
    exec 7>"$work/keys" 8<"$work/typed"
    read -r -t 10 -u 8 answer && [ "$answer" = ready ] || fail "no virtual pointer and keyboard"
    pipewire >"$work/pipewire.log" 2>&1 &
    session_pids+=($!)
    within 100 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start"

    # The portals are started by the bus on the first call, as in a session.
    mkdir -p "$work/services" "$work/full" "$work/noaccess" "$work/broken"
    local name
    for name in org.freedesktop.portal.Desktop org.freedesktop.impl.portal.desktop.wlr \
        org.freedesktop.impl.portal.desktop.gtk org.freedesktop.impl.portal.PermissionStore; do
        grep -v '^SystemdService=' "$services/$name.service" >"$work/services/$name.service"
    done
    printf '[D-BUS Service]\nName=org.freedesktop.impl.portal.desktop.tintboxbroken\nExec=/bin/false\n' \
        >"$work/services/org.freedesktop.impl.portal.desktop.tintboxbroken.service"
    cp "$portals/wlr.portal" "$portals/gtk.portal" "$work/full/"
    cp "$portals/wlr.portal" "$work/noaccess/"
    cp "$portals/gtk.portal" "$work/broken/"
    sed 's/^DBusName=.*/DBusName=org.freedesktop.impl.portal.desktop.tintboxbroken/' "$portals/wlr.portal" \
        >"$work/broken/broken.portal"
    cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$XDG_RUNTIME_DIR</listen>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$work/bus.conf" --nofork \
        --print-address=3 3>"$work/bus.address" 2>"$work/bus.log" &
    session_pids+=($!)
    within 100 test -s "$work/bus.address" || fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS

    # Natively: the pixel clicked, then Escape changes nothing.
    use_portals "$work/full" "$PATH"
    start_program native wayland
    local native=$program
    keys ctrl+e
    click_picker 10 10 700 550
    expect_colour "$native" "#3A7BC8" "natively"
    background C0FFEE
    focus_program "$native"
    keys ctrl+e
    escape_picker
    sleep 1
    expect_colour "$native" "#3A7BC8" "natively after Escape"

    # `tintbox --pick --copy` natively and as an X client: $(...) has the
    # code at once, the code pastes while a server of its own keeps it (sway
    # keeps nothing of an owner that has ended), and that server ends once
    # another program copies.
    local platform colour format code_text
    for platform in wayland xcb; do
        colour=$([ "$platform" = wayland ] && echo 2E8B57 || echo 8B008B)
        format=$([ "$platform" = wayland ] && echo rgb || echo hex)
        code_text=$([ "$platform" = wayland ] && echo 'rgb(46 139 87)' || echo "$colour")
        background "$colour"
        rm -f "$work/copied"
        (
            status=0
            code=$(QT_QPA_PLATFORM=$platform "$bin/tintbox" --pick --copy --format "$format" 2>"$work/copy.err") \
                || status=$?
            echo "$status $code" >"$work/copied"
        ) &
        session_pids+=($!)
        click_picker 10 10 700 550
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
        printf 'taken' | wl-copy
        within 50 server_gone || fail "--copy ($platform): the clipboard's server stays after another copy"
        expect_clipboard "taken" "--copy ($platform), another program's copy"
    done
    background C0FFEE

    # As an X client through Xwayland, the same.
    start_program x11 xcb
    local x11=$program
    keys ctrl+e
    click_picker 790 590 20 20
    expect_colour "$x11" "#C0FFEE" "through Xwayland"
    background 2B2D42
    focus_program "$x11"
    keys ctrl+e
    escape_picker
    sleep 1
    expect_colour "$x11" "#C0FFEE" "through Xwayland after Escape"
    # Its part is done. Ended, it cannot take the keyboard from the native
    # one: once, on a loaded machine, the native window's Ctrl+E reached it.
    kill "$x11"
    within 50 has_windows "$x11" 0 || fail "the X client's window stays"

    # No Access backend: the portal has no Screenshot interface at all.
    use_portals "$work/noaccess" "$PATH"
    focus_program "$native"
    keys ctrl+e
    expect_one_message "$native" "without an Access backend"
    expect_colour "$native" "#3A7BC8" "without an Access backend"

    # A Screenshot backend that cannot start: the portal then has no
    # Screenshot interface either.
    use_portals "$work/broken" "$PATH"
    focus_program "$native"
    keys ctrl+e
    expect_one_message "$native" "with a backend that cannot start"
    expect_colour "$native" "#3A7BC8" "with a backend that cannot start"

    # A backend that cannot run its picker (the wlr backend's grim and slurp
    # are not on its PATH): the portal answers at once that the pick ended,
    # sooner than anyone could press Escape; the program says so once and
    # tries nothing more.
    dbus-monitor "type='method_call',interface='org.freedesktop.portal.Screenshot'" >"$work/calls.txt" 2>&1 &
    session_pids+=($!)
    use_portals "$work/full" /nonexistent
    focus_program "$native"
    keys ctrl+e
    expect_one_message "$native" "with a backend that cannot run its picker"
    expect_colour "$native" "#3A7BC8" "with a backend that cannot run its picker"
    calls=$(sed -n 's/.*interface=org.freedesktop.portal.Screenshot; member=\([A-Za-z]*\).*/\1/p' "$work/calls.txt")
    [ "$(echo $calls)" = "PickColor" ] || fail "the portal was asked: $(echo $calls)"
    echo "PASS"
}

if [ "${1:-}" = --session ]; then
    session "$2"
    exit
fi

# --- Setting up, as whoever runs the test ----------------------------------

tintbox=$(realpath "${1:?usage: $0 TINTBOX VIRTUALINPUT}")
virtualinput=$(realpath "${2:?usage: $0 TINTBOX VIRTUALINPUT}")
for tool in sway swaymsg Xwayland dbus-daemon dbus-send pipewire wl-copy wl-paste grim slurp setpriv; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
for program in xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk xdg-permission-store; do
    [ -x "/usr/libexec/$program" ] || skip "$program is not installed"
done
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
    || skip "Qt's Wayland platform (qt6-wayland) is not installed"
[ -x "$virtualinput" ] || skip "virtualinput was not built (libwayland-dev or libxkbcommon-dev is missing)"

work=$(mktemp -d)
session_pid=""
cleanup() {
    if [ -n "$session_pid" ]; then
        # Everything the session started is in its process group, also what
        # outlived it (services the bus started, the clipboard's server).
        kill -TERM -- "-$session_pid" 2>/dev/null || true
        wait "$session_pid" 2>/dev/null || true
        sleep 0.2
        kill -KILL -- "-$session_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/bin" "$work/home" "$work/run"
chmod 700 "$work/run"
cp "$tintbox" "$(dirname "$tintbox")/tintbox-clipboard" "$virtualinput" "$0" "$work/bin/"
cp "$(dirname "$0")/../../packaging/color.lib" "$work/bin/"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
    if ! id "$user" >/dev/null 2>&1; then
        # Another test may make it at the same moment.
        useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$user" 2>/dev/null || id "$user" >/dev/null \
            || skip "cannot make the user $user"
    fi
    chown -R "$user:$user" "$work"
    chmod 755 "$work"
    run_as=(setpriv "--reuid=$user" "--regid=$user" --clear-groups)
fi
# A sanitizer build's settings go along.
sanitizers=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] && sanitizers+=("$name=${!name}")
done
setsid "${run_as[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin "${sanitizers[@]}" \
    bash "$work/bin/$(basename "$0")" --session "$work" &
session_pid=$!
status=0
wait "$session_pid" || status=$?
exit "$status"
