#!/bin/sh
# Sets up and builds the program (no test: the test command builds those),
# then starts it in the per-user data folder, seeded with the empty library on
# first use.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
exec "$root/build/tintbox-launch"
