#!/bin/bash
# tintbox-clipboard on a headless sway, started by hand with a request on its
# standard input. A program that pastes and stops reading holds up nothing:
# once another program copies, the helper ends within its paste's time limit
# (five seconds). When the compositor goes away, the helper ends with status
# 1 and one line on standard error.
#
# sway will not run as root: started as root, the test runs the desktop as an
# unprivileged system user (tintboxtest, made if missing) in a folder of its
# own, with a copy of the helper.
#
#   tests/e2e/clipboard_helper_wayland.sh TINTBOX
set -euo pipefail

user=tintboxtest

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
            tail -n 20 "$log" >&2
        fi
    done
    exit 1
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

# --- The desktop session, run as the unprivileged user ----------------------

session_pids=()
session_cleanup() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}

# Starts the helper with the code in the file, the colour #2E8B57; its answer
# goes to $work/answer, its standard error to $work/helper.log.
serve() {
    local code=$1
    { printf '%s #2E8B57\n' "$(stat -c %s "$code")"; cat "$code"; } >"$work/request"
    "$work/bin/tintbox-clipboard" <"$work/request" >"$work/answer" 2>"$work/helper.log" &
    helper_pid=$!
    session_pids+=("$helper_pid")
    within 100 grep -qx ok "$work/answer" || fail "the helper did not take the clipboard: $(cat "$work/answer")"
}

ended() {
    ! kill -0 "$helper_pid" 2>/dev/null
}

# A paste under way: the helper holds a pipe besides its standard streams.
pasting() {
    local fd
    for fd in /proc/"$helper_pid"/fd/*; do
        [ "${fd##*/}" -gt 2 ] && [[ $(readlink "$fd") == pipe:* ]] && return 0
    done
    return 1
}

session() {
    work=$1
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SWAYSOCK
    trap session_cleanup EXIT
    trap 'exit 1' TERM INT

    cat >"$work/sway.conf" <<CONF
xwayland disable
exec printf '%s\\n' "\$WAYLAND_DISPLAY" >$work/sway.env.new && mv $work/sway.env.new $work/sway.env
CONF
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" \
        >"$work/sway.log" 2>&1 &
    local sway_pid=$!
    session_pids+=("$sway_pid")
    within 150 test -s "$work/sway.env" || fail "sway did not start"
    read -r WAYLAND_DISPLAY <"$work/sway.env"
    export WAYLAND_DISPLAY

    # A paster that reads a little and then nothing more, with a code far
    # beyond what the pipes between them hold.
    head -c $((2 << 20)) /dev/zero | tr '\0' x >"$work/long"
    serve "$work/long"
    mkfifo "$work/stuck"
    { head -c 1 >/dev/null; exec sleep 600; } <"$work/stuck" &
    session_pids+=($!)
    wl-paste --no-newline --type text/plain >"$work/stuck" 2>"$work/paste.log" &
    session_pids+=($!)
    within 100 pasting || fail "the paste did not begin"
    printf 'taken' | wl-copy
    within 150 ended || fail "the helper stays with a paster that stopped reading, after another copy"
    status=0
    wait "$helper_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the helper ended with status $status after another copy"
    [ "$(wl-paste --no-newline)" = taken ] || fail "the other program's copy does not paste"

    # The compositor goes away while the code is served.
    printf '#2E8B57' >"$work/short"
    serve "$work/short"
    kill "$sway_pid"
    within 100 ended || fail "the helper stays after the compositor went away"
    status=0
    wait "$helper_pid" || status=$?
    [ "$status" -eq 1 ] || fail "the compositor gone: exit status $status"
    [ "$(cat "$work/helper.log")" = "tintbox-clipboard: the Wayland compositor went away" ] \
        || fail "the compositor gone: $(cat "$work/helper.log")"
    echo "PASS"
}

if [ "${1:-}" = --session ]; then
    session "$2"
    exit
fi

# --- Setting up, as whoever runs the test ----------------------------------

tintbox=$(realpath "${1:?usage: $0 TINTBOX}")
for tool in sway wl-copy wl-paste setpriv; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
session_pid=""
cleanup() {
    if [ -n "$session_pid" ]; then
        kill -TERM -- "-$session_pid" 2>/dev/null || true
        wait "$session_pid" 2>/dev/null || true
        kill -KILL -- "-$session_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/bin" "$work/home" "$work/run"
chmod 700 "$work/run"
cp "$(dirname "$tintbox")/tintbox-clipboard" "$0" "$work/bin/"
# A sanitizer's suppression file is read from a copy in bin/: the
# unprivileged user may not read the checkout (a home folder is 0700).
sanitizers=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] || continue
    parts=()
    IFS=: read -r -a options <<<"${!name}"
    for part in "${options[@]}"; do
        if [[ $part == suppressions=* ]]; then
            cp "${part#suppressions=}" "$work/bin/$name.supp"
            part=suppressions=$work/bin/$name.supp
        fi
        parts+=("$part")
    done
    sanitizers+=("$name=$(IFS=:; echo "${parts[*]}")")
done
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
setsid "${run_as[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin "${sanitizers[@]}" \
    bash "$work/bin/$(basename "$0")" --session "$work" &
session_pid=$!
status=0
wait "$session_pid" || status=$?
exit "$status"
