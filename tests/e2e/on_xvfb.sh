#!/bin/bash
# Runs a test program on an X server of its own (Xvfb), with the xcb platform,
# and ends with its status.
#
#   tests/e2e/on_xvfb.sh PROGRAM [ARGUMENTS]
. "$(dirname "$0")/lib.sh"

start_x
status=0
"$tintbox" "${@:2}" || status=$?
exit "$status"
