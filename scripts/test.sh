#!/bin/sh
# Sets up and builds Tintbox, then runs every test. The end-to-end tests drive
# the real program on a private X server: Xvfb, xdotool, xclip and xprop.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" xvfb xdotool xclip x11-utils
cd "$root/build"
ctest --output-on-failure
