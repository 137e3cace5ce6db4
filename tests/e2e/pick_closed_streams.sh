#!/bin/bash
# `tintbox --pick` started with its standard output and error closed, as a
# desktop shortcut may start it: every pick ends after the click, with the
# status of a code that could not be written (2), and nothing it opened takes
# a closed stream's number. Run many times: a connection that took
# descriptor 2 got the error line written into it, and hung about every
# second run.
#
#   tests/e2e/pick_closed_streams.sh TINTBOX [RUNS]
. "$(dirname "$0")/lib.sh"
runs=${2:-30}

start_x
make_folder none
for run in $(seq "$runs"); do
    (cd "$folder" && exec "$tintbox" --pick --format hex) >&- 2>&- &
    app_pid=$!
    app_pids+=("$app_pid")
    wait_loupe >/dev/null
    xdotool mousemove 30 20
    xdotool click 1
    wait_exit
    [ "$exit_status" -eq 2 ] || fail "run $run: exit status $exit_status, expected 2"
done
echo "PASS"
