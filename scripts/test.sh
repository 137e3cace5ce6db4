#!/bin/sh
# Sets up and builds Tintbox, then runs every test. The end-to-end tests drive
# the real program on a private X server: Xvfb, xdotool, xclip and xprop; the
# picks from the screen also set the root window (xsetroot) and read it back
# (xwd), and those through the desktop portal start a private session bus
# (dbus-daemon). The drawing tests run under Qt's styles and the four of
# adwaita-qt6. The desktop entry and the AppStream metadata are checked by
# their validators, and the Debian package, made by cpack (dpkg-dev, file), by
# lintian.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" xvfb xdotool xclip x11-utils x11-xserver-utils x11-apps dbus-daemon \
    desktop-file-utils appstream dpkg-dev file lintian adwaita-qt6
cd "$root/build"
ctest --output-on-failure

# The same tests once more in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any finding ends the test program. The kill
# loop is left out: it checks the file, and it is slow under the sanitizers. So
# is the package, which is made from the Release build only.
echo "Again with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/):"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTINTBOX_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
cd "$root/build-sanitize"
ctest --output-on-failure -LE "fault|package"
