# A headless Wayland desktop with its real portal, for the end-to-end tests:
# sway (xdg-desktop-portal-wlr), GNOME Shell (xdg-desktop-portal-gnome) or KWin
# (xdg-desktop-portal-kde), each in a file of its own (desktop_sway.sh,
# desktop_gnome.sh, desktop_kde.sh). Sourced by a test script (bash), which
# calls
#
#   desktop_main DESKTOP FILE...   at its start: copies the files (programs,
#                                  helpers) into bin/ of a fresh work folder and
#                                  runs the script again as an unprivileged user
#                                  ("$0" --session WORK DESKTOP), in a process
#                                  group that is ended as a whole afterwards.
#                                  Exits with the session's status.
#   desktop_session WORK DESKTOP   in the session, first
#   desktop_start                  then: the bus, PipeWire, the compositor, a
#                                  pointer and a keyboard, the portal. Skips
#                                  (exit 77) saying why where the desktop
#                                  cannot run here.
#
# and then, in the session:
#   desktop_background RRGGBB      the whole screen in one colour
#   desktop_click X Y              a click of the seat's pointer
#   desktop_keys CHORD...          keys of the seat's keyboard: ctrl+e Escape
#   desktop_paste [SECONDS]        the clipboard's text (time-out: 5 s)
#   desktop_copy TEXT              puts TEXT on the clipboard
#   picker_click N X Y             waits for the portal's Nth call and the
#                                  desktop's picker, clicks it and waits until
#                                  the portal has answered
#   picker_escape N                the same with Escape, no sooner than a hand
#                                  could: 0.3 s after the call
#   portal_calls / portal_answers  the Screenshot portal's calls and answers
#                                  so far, one a line ("PickColor",
#                                  "Response 1")
#   desktop_use_portal DIR [PATH]  restarts the portal with the portal files
#                                  of DIR (default: the desktop's own)
#   desktop_break_picker           the desktop's picker cannot run any more
#   within TENTHS COMMAND...       waits for a command to succeed
#   fail MESSAGE / skip MESSAGE    ends the test (1, 77) with the logs
#
# Every desktop gets a screen of desktop_width x desktop_height (1280x800
# unless the script sets them) and DESKTOP_NAME (sway, gnome, kde). sway and
# GNOME will not run as root, and the portals would not let root's programs
# in: started as root, the session runs as the system user tintboxtest (made
# if missing), which reads nothing of the checkout: what it runs and reads is
# copied.

desktop_user=tintboxtest
desktop_width=${desktop_width:-1280}
desktop_height=${desktop_height:-800}

skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    local log
    echo "FAIL: $*" >&2
    # The desktop's own account of its windows, where its file gives one.
    if declare -F desktop_state >/dev/null; then
        desktop_state >&2 || true
    fi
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
    for file in "$@" "$0" "$(dirname "$0")"/desktop*.sh; do
        if [ -e "$file" ]; then
            cp "$file" "$work/bin/"
        fi
    done
    local sanitizers=() name
    # As are the cases asked for, and a trace of the session's steps.
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TINTBOX_DESKTOP_CASES TINTBOX_DESKTOP_TRACE; do
        [ -n "${!name:-}" ] && sanitizers+=("$name=$(session_option "$name" "${!name}")")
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
    # Not from here: the folder the test started in may be closed to the user.
    cd /
    setsid "${run_as[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin "${sanitizers[@]}" \
        bash "$work/bin/$(basename "$0")" --session "$work" "$desktop" &
    desktop_session_pid=$!
    local status=0
    wait "$desktop_session_pid" || status=$?
    exit "$status"
}

# A sanitizer's options as the session gets them: a suppression file named in
# them is read from a copy in bin/, as the unprivileged user may not read the
# checkout (a home folder is 0700).
session_option() {
    local name=$1 part parts=() IFS=:
    for part in $2; do
        if [[ $part == suppressions=* ]]; then
            cp "${part#suppressions=}" "$work/bin/$name.supp"
            part=suppressions=$work/bin/$name.supp
        fi
        parts+=("$part")
    done
    echo "${parts[*]}"
}

desktop_main_cleanup() {
    if [ -n "$desktop_session_pid" ]; then
        # Everything the session started is in its process group, also what
        # outlived it (services the bus started, a clipboard's server).
        kill -TERM -- "-$desktop_session_pid" 2>/dev/null || true
        wait "$desktop_session_pid" 2>/dev/null || true
        within 30 group_gone "$desktop_session_pid" || kill -KILL -- "-$desktop_session_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}

group_gone() {
    ! kill -0 -- "-$1" 2>/dev/null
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
    [ -e "$bin/desktop_$DESKTOP_NAME.sh" ] || fail "no desktop $DESKTOP_NAME"
    . "$bin/desktop_$DESKTOP_NAME.sh"
    mkdir -p "$work/services" "$work/portals"
    local portal
    for portal in "${desktop_portals[@]}"; do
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
    start_desktop
    # What the portal is asked and answers, and the back end's call of the
    # desktop's picker, for the tests to wait on.
    local rules=("type='method_call',interface='org.freedesktop.portal.Screenshot'"
        "type='signal',interface='org.freedesktop.portal.Request',member='Response'")
    [ -n "${desktop_picker_interface:-}" ] \
        && rules+=("type='method_call',interface='$desktop_picker_interface',member='$desktop_picker_member'")
    background_program portal-traffic dbus-monitor --session "${rules[@]}"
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

# The session bus refuses the calls of the given rule from now on
# (send_destination="..." send_interface="...").
bus_refuses() {
    cat >"$work/session-bus-more.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <policy context="mandatory">
    <deny $1/>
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

# Where the pointer goes right after a click: along the bottom edge, clear of
# the pixel desktop_background reads (sets away_x and away_y). The wlr back
# end's grim reads the pixel after the click, with the pointer drawn into it.
desktop_away_from() {
    away_x=5
    away_y=$((desktop_height - 5))
    if [ "$1" -lt $((desktop_width / 2)) ]; then
        away_x=$((desktop_width - 5))
    fi
}

# A click of the seat's pointer; sway's file has its own.
desktop_click() {
    desktop_away_from "$1"
    # The pointer first rests on the point, as a hand's would: a picker may
    # take the point from the motion before the press.
    input_line move "$1" "$2"
    sleep 0.3
    input_line click "$1" "$2"
    input_line move "$away_x" "$away_y"
}

desktop_move() {
    input_line move "$1" "$2"
}

# The desktop's picker was asked for the portal's Nth call: the back end's
# call of the compositor's picker follows that call on the bus. sway's file
# has its own.
desktop_picker_up() {
    awk -v n="$1" -v call="interface=$desktop_picker_interface; member=$desktop_picker_member" '
        index($0, "interface=org.freedesktop.portal.Screenshot; member=PickColor") { calls++ }
        calls >= n && index($0, call) { found = 1 }
        END { exit !found }' "$work/portal-traffic.log"
}

# The bus's time (seconds since 1970) of the portal's Nth call.
portal_call_time() {
    grep 'interface=org.freedesktop.portal.Screenshot; member=PickColor' "$work/portal-traffic.log" \
        | sed -n "$1s/.*time=\([0-9.]*\).*/\1/p"
}

# Whether MS milliseconds have passed since the portal's Nth call: since N MS.
since_call() {
    awk -v called="$(portal_call_time "$1")" -v now="$(date +%s.%N)" -v ms="$2" \
        'BEGIN { exit !(called != "" && (now - called) * 1000 >= ms) }'
}

answers_beyond() {
    [ "$(portal_answers | wc -l)" -gt "$1" ]
}

# Waits for the portal to be asked (the Nth call, N from 1), then for the
# desktop's picker and at least MS milliseconds after the call, and acts on
# the picker until the portal answers: picker_act N MS COMMAND...
picker_act() {
    local calls=$1 ms=$2 _ answers
    shift 2
    within 150 eval '[ "$(portal_calls | wc -l)" -ge '"$calls"' ]' || fail "the portal was not asked"
    within 150 desktop_picker_up "$calls" || fail "the desktop's picker did not start"
    within 50 since_call "$calls" "$ms" || fail "the bus's clock and ours disagree"
    answers=$(portal_answers | wc -l)
    for _ in 1 2 3; do
        [ "$answers" -lt "$(portal_answers | wc -l)" ] && fail "the portal answered before the picker was used"
        "$@"
        # A click or key that came before the picker took the seat went
        # elsewhere, and is tried again.
        within 30 answers_beyond "$answers" && return 0
    done
    fail "the desktop's picker took nothing"
}

# picker_click N X Y: the pointer is moved off the point afterwards where
# the picker would draw it into the pixel it reads.
picker_click() {
    picker_act "$1" 0 desktop_click "$2" "$3"
}

# A quick Escape: as soon as the picker is up, but no sooner than a hand
# could, 0.3 s after the call.
picker_escape() {
    picker_act "$1" 300 desktop_keys Escape
}

# The time from the portal's last call to its last answer, in milliseconds.
answer_ms() {
    local answered
    answered=$(grep 'member=Response' "$work/portal-traffic.log" | tail -n 1 | sed 's/.*time=\([0-9.]*\).*/\1/')
    awk -v a="$answered" -v c="$(portal_call_time '$')" 'BEGIN { printf "%d", (a - c) * 1000 }'
}

# --- The clipboard -------------------------------------------------------------

desktop_paste() {
    timeout "${1:-5}" wl-paste --no-newline 2>/dev/null
}

desktop_copy() {
    printf '%s' "$1" | timeout 5 wl-copy
}

