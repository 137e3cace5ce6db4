#!/bin/bash
# tintbox-clipboard on an X server, started by hand with a request on its
# standard input: it serves a code of two megabytes whole; with its standard
# output and error closed it still holds the clipboard (its X connection
# must not take descriptor 1 and get the "ok" line); and when the X server
# goes away it ends with status 1 and one line on standard error.
#
#   tests/e2e/clipboard_helper_x11.sh TINTBOX
. "$(dirname "$0")/lib.sh"
helper=$(dirname "$tintbox")/tintbox-clipboard
need_tools cmp

# A request as tintbox writes it: the length, the colour, then the code.
request() {
    local code=$1
    printf '%s #2E8B57\n' "$(stat -c %s "$code")"
    cat "$code"
}

# Starts the helper with the code in the file; the rest are redirections.
serve() {
    local code=$1
    shift
    request "$code" >"$work/request"
    "$helper" <"$work/request" "$@" &
    app_pid=$!
    app_pids+=("$app_pid")
}

start_x
head -c $((2 << 20)) /dev/zero | tr '\0' x >"$work/long"
printf '#2E8B57' >"$work/short"

while read -r what code streams; do
    rm -f "$work/answer" "$work/err"
    case $streams in
    open) serve "$work/$code" >"$work/answer" 2>"$work/err" ;;
    closed) serve "$work/$code" >&- 2>&- ;;
    esac
    for _ in $(seq 500); do
        xclip -o -selection clipboard >"$work/pasted" 2>/dev/null && cmp -s "$work/pasted" "$work/$code" && break
        kill -0 "$app_pid" 2>/dev/null || fail "$what: the helper ended: $(cat "$work/answer" "$work/err" 2>/dev/null)"
        sleep 0.02
    done
    cmp -s "$work/pasted" "$work/$code" || fail "$what: $(stat -c %s "$work/pasted") bytes pasted"
    [ "$(xclip -o -selection clipboard -t application/x-color | od -An -tx1 | tr -d ' \n')" = 2e2e8b8b5757ffff ] \
        || fail "$what: no colour data"
    [ "$streams" = closed ] || [ "$(cat "$work/answer")" = ok ] || fail "$what: answer $(cat "$work/answer")"
    printf 'taken' | xclip -selection clipboard
    wait_exit
    [ "$exit_status" -eq 0 ] || fail "$what: exit status $exit_status once another program copied"
done <<'TABLE'
a_long_code long open
closed_streams short closed
TABLE

# The X server goes away while the code is served.
serve "$work/short" >"$work/answer" 2>"$work/err"
expect_clipboard '#2E8B57' "served before the X server goes away"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
wait_exit
[ "$exit_status" -eq 1 ] || fail "the X server gone: exit status $exit_status"
[ "$(cat "$work/err")" = "tintbox-clipboard: the X server went away" ] || fail "the X server gone: $(cat "$work/err")"
echo "PASS"
