#!/bin/sh
# The launcher hands its arguments to the program, which answers for itself
# (also without a display), and still refuses to open the window without one.
#
#   tests/package/launcher.sh LAUNCHER
set -eu
launcher=${1:?usage: $0 LAUNCHER}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" "$launcher" "$@"
}

[ "$(run --version)" = "Tintbox 3.5" ] || fail "--version: $(run --version 2>&1)"
status=0
run --pick --format cmyk >/dev/null 2>"$home/err" || status=$?
[ "$status" -eq 64 ] || fail "a bad format: exit status $status"
grep -q "^tintbox: Unknown format 'cmyk'" "$home/err" || fail "a bad format: $(cat "$home/err")"
status=0
run --pick >/dev/null 2>"$home/err" || status=$?
[ "$status" -eq 2 ] || fail "--pick without a display: exit status $status"
[ "$(wc -l <"$home/err")" -eq 1 ] || fail "--pick without a display: $(cat "$home/err")"
status=0
run >/dev/null 2>"$home/err" || status=$?
[ "$status" -eq 1 ] || fail "the window without a display: exit status $status"
grep -q "no display to show the window on" "$home/err" || fail "the window without a display: $(cat "$home/err")"
echo PASS
