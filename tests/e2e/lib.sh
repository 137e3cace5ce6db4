# Shared by the end-to-end tests: a private X server, the real program started
# in a fresh folder, real key events and the real clipboard.
#
# A test script sources this file with the program as its first argument. It
# exits 77 (skipped) when the X tools are missing; the README's test command
# installs them.
set -euo pipefail

tintbox=$(realpath "${1:?usage: $0 PATH_TO_TINTBOX}")
for tool in Xvfb xdotool xclip xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
# The waits below look every 20 ms: a window, a pop-up or a file is usually
# there within a few, and every command of a test waits for several of them.
xvfb_pid=""
app_pid=""
# Every program started, for tests that run more than one at a time.
app_pids=()
bus_pid=""

cleanup() {
    local pid
    # A helper that failed inside $(...) ends only its subshell; the test
    # itself, which then fails too, cleans up.
    [ "$BASHPID" = "$$" ] || return 0
    for pid in "${app_pids[@]}"; do
        if kill -0 "$pid" 2>/dev/null; then
            # A stopped program would not die of a signal until continued.
            kill -KILL "$pid" 2>/dev/null || true
            kill -CONT "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    # A test's own clean-up, once its program has ended.
    if declare -F test_cleanup >/dev/null; then
        test_cleanup || true
    fi
    if [ -n "$bus_pid" ]; then
        kill "$bus_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    local log
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        [ "$log" = "$work/xvfb.log" ] && continue
        if [ -s "$log" ]; then
            echo "--- program output ($(basename "$log" .log))" >&2
            cat "$log" >&2
        fi
    done
    if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "--- Xvfb ended" >&2
        cat "$work/xvfb.log" >&2
    fi
    exit 1
}

# An X server of its own, so tests can run side by side. The display number is
# drawn at random from a wide range: taking the lowest free one could catch a
# number whose previous server is still removing its socket. Without -noreset
# the server would reset when a program that was its last client ends, and the
# next program could not connect.
start_x() {
    local number _
    for _ in $(seq 50); do
        number=$((RANDOM % 900 + 100))
        [ -e "/tmp/.X$number-lock" ] && continue
        : >"$work/display"
        Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
            3>"$work/display" 2>"$work/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 200); do
            [ -s "$work/display" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.02
        done
        [ -s "$work/display" ] && break
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    [ -n "$xvfb_pid" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
    # An X11 session, whatever session the tests are started from, and
    # settings in a folder of the test's own, never the user's.
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_SESSION_TYPE=x11 XDG_CONFIG_HOME="$work/config"
    unset DBUS_SESSION_BUS_ADDRESS QT_ACCESSIBILITY WAYLAND_DISPLAY
}

# A fresh folder with the library file given as text with \r\n line ends;
# "none" leaves the folder without one.
make_folder() {
    folder=$(mktemp -d "$work/run.XXXXXX")
    if [ "$1" != none ]; then
        printf '%b' "$1" >"$folder/color.lib"
    fi
}

# The library line of one slot, with its CR LF.
slot_line() {
    printf '"%s",     "%s"\\r\\n' "$1" "$2"
}

empty_lines() {
    local n
    for n in $(seq "$1"); do slot_line "#000000" "     0,0,0"; done
}

# Starts the program in $folder and sets app_pid; the name, if given, names
# its log (default "app").
start_program() {
    (cd "$folder" && exec "$tintbox") >"$work/${1:-app}.log" 2>&1 &
    app_pid=$!
    app_pids+=("$app_pid")
}

# The id of the first visible window with the given title of the program
# (default: the last one started).
wait_window() {
    local title=$1 pid=${2:-$app_pid} id="" _
    for _ in $(seq 750); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed \"$title\""
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${title}\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        sleep 0.02
    done
    [ -n "$id" ] || fail "no visible window \"$title\""
    echo "$id"
}

# The id of the program's first visible window of the given window type
# (DIALOG, TOOLTIP, ...); what names the window in a failure.
wait_window_type() {
    local type=$1 what=$2 id _
    for _ in $(seq 500); do
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
            case $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) in
            *_NET_WM_WINDOW_TYPE_"$type"*) echo "$id"; return 0 ;;
            esac
        done
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended instead of showing $what"
        sleep 0.02
    done
    fail "no $what"
}

# The id of the program's visible message box.
wait_message_box() {
    wait_window_type DIALOG "a message box"
}

# Closes a message box with its OK button (Enter) and waits until it is gone;
# the program must still be running.
close_message_box() {
    local _
    focus_window "$1"
    xdotool key Return
    for _ in $(seq 250); do
        xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$1" || break
        sleep 0.02
    done
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended after its message"
}

# Gives a window the keyboard focus; without a window manager nothing else does.
focus_window() {
    xdotool windowfocus --sync "$1"
}

# Waits until the clipboard holds the expected text.
expect_clipboard() {
    local expected=$1 what=$2 got="" _
    for _ in $(seq 250); do
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$expected" ] && return 0
        sleep 0.02
    done
    fail "$what: clipboard holds \"$got\", expected \"$expected\""
}

# Waits for the program (default: the last one started) to end and sets
# exit_status.
wait_exit() {
    local pid=${1:-$app_pid} _
    for _ in $(seq 500); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    exit_status=0
    wait "$pid" || exit_status=$?
    [ "$pid" = "$app_pid" ] && app_pid=""
    # Once reaped, its number may go to another process, which the clean-up
    # must not kill.
    local others=() p
    for p in "${app_pids[@]}"; do
        [ "$p" = "$pid" ] || others+=("$p")
    done
    app_pids=("${others[@]}")
    true
}

# Whether a window is a pop-up menu: a window of its own that bypasses the
# window manager and is no tooltip.
is_popup() {
    xwininfo -id "$1" 2>/dev/null | grep -q "Override Redirect State: yes" || return 1
    case $(xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null) in
    *_NET_WM_WINDOW_TYPE_TOOLTIP*) return 1 ;;
    esac
}

# The id of the program's visible pop-up menu (default: the last one started).
wait_popup() {
    local pid=${1:-$app_pid} id _
    for _ in $(seq 500); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
            is_popup "$id" && { echo "$id"; return 0; }
        done
        kill -0 "$pid" 2>/dev/null || fail "the program ended instead of showing a pop-up menu"
        sleep 0.02
    done
    echo "--- no pop-up: pointer $(xdotool getmouselocation 2>&1), focus $(xdotool getwindowfocus 2>&1)," \
         "windows of $pid: $(xdotool search --onlyvisible --pid "$pid" 2>&1 | tr '\n' ' ')" >&2
    fail "no pop-up menu"
}

# Right-clicks library slot i of a main window and waits for its pop-up menu.
# On this machine's Xvfb, a right press on the window that has not the focus is
# now and then never delivered to the program (the program as it was before
# the translations and the Adjust panel shows it too); the click is given
# again, up to five times, and each retry is said on standard error.
open_slot_menu() {
    local window=$1 pid=$2 i=$3 attempt id _
    for attempt in 1 2 3 4 5; do
        click_slot "$window" "$i" 3
        for _ in $(seq 100); do
            for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
                is_popup "$id" && return 0
            done
            kill -0 "$pid" 2>/dev/null || fail "the program ended instead of showing a pop-up menu"
            sleep 0.02
        done
        echo "--- no pop-up after right-click $attempt on slot $i: pointer $(xdotool getmouselocation 2>&1)," \
             "focus $(xdotool getwindowfocus 2>&1)" >&2
    done
    fail "no pop-up menu after five right-clicks on slot $i"
}

# Waits until the program (default: the last one started) shows no pop-up menu.
wait_no_popup() {
    local pid=${1:-$app_pid} id _ open
    for _ in $(seq 500); do
        open=""
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
            is_popup "$id" && open=yes
        done
        [ -z "$open" ] && return 0
        sleep 0.02
    done
    fail "a pop-up menu stayed open"
}

# Where the main window's controls are, in pixels of the window: the menu bar
# takes what the window has above its client area of 10965 x 4935 twips.
menu_bar_height() {
    local height
    height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
    echo $((height - 4935 / 15))
}

# Clicks sample swatch k (0 to 128) of a main window with the left button.
# xdotool's click sleeps 100 ms after the click unless told not to; the tests
# wait for what a click does instead.
click_sample() {
    local window=$1 k=$2 top
    top=$(menu_bar_height "$window")
    xdotool mousemove --window "$window" $((16 + 16 * (k % 10))) $((top + 8 + 16 * (k / 10))) click --delay 0 1
}

# Presses library slot i (0 to 19) of a main window with a mouse button
# (1 left, 3 right) on its swatch.
click_slot() {
    local window=$1 i=$2 button=$3 top
    top=$(menu_bar_height "$window")
    xdotool mousemove --window "$window" $((416 + 64 * (i % 5) + 16)) $((top + 8 + 72 * (i / 5) + 16)) \
        click --delay 0 "$button"
}

# Waits until "color.lib" in $folder holds exactly the given bytes (text with
# \r\n line ends).
expect_library() {
    local what=$1 _
    printf '%b' "$2" >"$work/expected.lib"
    for _ in $(seq 250); do
        cmp -s "$work/expected.lib" "$folder/color.lib" && return 0
        sleep 0.02
    done
    echo "--- expected" >&2; od -c "$work/expected.lib" >&2
    echo "--- color.lib" >&2; od -c "$folder/color.lib" >&2
    fail "$what: color.lib is not as expected"
}

# The hexadecimal code library slot i of a main window shows, as its pop-up's
# "Copy(#FFFFFF)" puts it on the clipboard.
slot_code() {
    local window=$1 pid=$2 i=$3 got="" _
    # xclip stays to serve the text: with its streams on the caller's $(...),
    # a failure below would leave that caller waiting for it.
    printf 'nothing copied' | xclip -selection clipboard >/dev/null 2>&1
    open_slot_menu "$window" "$pid" "$i"
    xdotool key Down Down Return
    wait_no_popup "$pid"
    for _ in $(seq 250); do
        got=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" != "nothing copied" ] && break
        sleep 0.02
    done
    echo "$got"
}

# Waits until library slot i of a main window shows the given hexadecimal code.
expect_slot() {
    local what=$1 window=$2 pid=$3 i=$4 code=$5 got="" _
    for _ in $(seq 50); do
        got=$(slot_code "$window" "$pid" "$i") || exit 1
        [ "$got" = "$code" ] && return 0
        sleep 0.1
    done
    fail "$what: slot $i shows $got, expected $code"
}

# Waits until a main window shows the given hexadecimal codes in its first
# slots and an empty slot after them, each looked at through its pop-up.
expect_shown() {
    local what=$1 window=$2 pid=$3 codes=($4) i
    for i in $(seq 0 ${#codes[@]}); do
        [ "$i" -ge 20 ] && break
        expect_slot "$what" "$window" "$pid" "$i" "${codes[$i]:-#000000}"
    done
}

# Skips the test (77) unless the given tools are installed.
need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

# The screen as xwd reads it, for pixel to look into. Only the common visuals
# of 24 and 32 bits per pixel with 8-bit channels are understood.
snapshot() {
    local -a h
    xwd -root -silent >"$work/screen.xwd" || fail "xwd failed"
    # shellcheck disable=SC2207 # numbers only
    h=($(od -An -v -tu4 --endian=big -N 100 "$work/screen.xwd"))
    [ "${h[14]}" -eq 16711680 ] && [ "${h[15]}" -eq 65280 ] && [ "${h[16]}" -eq 255 ] \
        || fail "xwd: an unexpected visual (masks ${h[14]} ${h[15]} ${h[16]})"
    [ "${h[11]}" -eq 24 ] || [ "${h[11]}" -eq 32 ] || fail "xwd: ${h[11]} bits per pixel"
    xwd_data=$((h[0] + h[19] * 12))
    xwd_line=${h[12]}
    xwd_bytes=$((h[11] / 8))
    xwd_msb=${h[7]}
}

# The code RRGGBB of the device pixel at x y in the last snapshot.
pixel() {
    local -a b
    # shellcheck disable=SC2207 # numbers only
    b=($(od -An -v -tu1 -j $((xwd_data + $2 * xwd_line + $1 * xwd_bytes)) -N "$xwd_bytes" "$work/screen.xwd"))
    if [ "$xwd_msb" -eq 1 ]; then
        printf '%02X%02X%02X\n' "${b[-3]}" "${b[-2]}" "${b[-1]}"
    else
        printf '%02X%02X%02X\n' "${b[2]}" "${b[1]}" "${b[0]}"
    fi
}

# The id of the loupe of a pick from the screen, once it is shown.
wait_loupe() {
    wait_window_type TOOLTIP "the loupe"
}

# The loupe stands beside the pointer, clear of the pixels it shows, and its
# framed centre shows the pixel under the pointer.
check_loupe() {
    local loupe=$1 x=$2 y=$3 expected=$4 _
    for _ in $(seq 100); do
        window_position "$loupe"
        [ "$win_x" -gt $((x + 4)) ] && [ "$win_y" -gt $((y + 4)) ] && break
        sleep 0.05
    done
    [ "$win_x" -gt $((x + 4)) ] && [ "$win_y" -gt $((y + 4)) ] \
        || fail "the loupe at $win_x,$win_y is not beside the pointer at $x,$y"
    # Each pixel shows as a square of 11, the centre one framed by a line of
    # black and one of white; inside them lies its colour.
    for _ in $(seq 100); do
        snapshot
        [ "$(pixel $((win_x + 1 + 4 * 11 + 5)) $((win_y + 1 + 4 * 11 + 5)))" = "$expected" ] && return 0
        sleep 0.05
    done
    fail "the loupe's centre shows $(pixel $((win_x + 50)) $((win_y + 50))), expected $expected"
}

# Waits until no loupe is shown.
wait_no_loupe() {
    local id shown _
    for _ in $(seq 500); do
        shown=""
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
            case $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) in
            *_NET_WM_WINDOW_TYPE_TOOLTIP*) shown=yes ;;
            esac
        done
        [ -z "$shown" ] && return 0
        sleep 0.02
    done
    fail "the loupe stays"
}

# The absolute position of a window: sets win_x and win_y.
window_position() {
    local info
    info=$(xwininfo -id "$1") || fail "no window $1"
    win_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    win_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
}

# A private session bus that activates nothing: no real desktop service can
# answer on it. Ended by the clean-up.
start_bus() {
    cat >"$work/bus.conf" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$work/bus.conf" --fork --print-address=3 --print-pid=4 \
        3>"$work/bus.address" 4>"$work/bus.pid" || fail "dbus-daemon did not start"
    bus_pid=$(head -n1 "$work/bus.pid")
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}

# The stand-in desktop portal ($fakeportal) on the bus of start_bus, in the
# mode given; its calls go to $work/portal.out. stop_portal ends it (a test's
# test_cleanup calls it).
portal_pid=""
start_portal() {
    "$fakeportal" "$@" >"$work/portal.out" 2>&1 &
    portal_pid=$!
    for _ in $(seq 100); do
        grep -q ready "$work/portal.out" && return 0
        kill -0 "$portal_pid" 2>/dev/null || fail "fakeportal ended: $(cat "$work/portal.out")"
        sleep 0.05
    done
    fail "fakeportal is not ready"
}

stop_portal() {
    if [ -n "$portal_pid" ]; then
        kill "$portal_pid" 2>/dev/null || true
        wait "$portal_pid" 2>/dev/null || true
        portal_pid=""
    fi
}
