#!/bin/sh
# Sets up and builds Tintbox, then runs every test. The end-to-end tests drive
# the real program on a private X server: Xvfb, xdotool, xclip and xprop; the
# picks from the screen also set the root window (xsetroot) and read it back
# (xwd), and those through the desktop portal start a private session bus
# (dbus-daemon). The pick through the real desktop portal runs a headless
# Wayland desktop: sway with Xwayland, xdg-desktop-portal with its wlr backend
# (which runs grim and slurp, and needs PipeWire) and its gtk backend, Qt's
# Wayland platform, wl-clipboard, and a helper built against libwayland-dev and
# libxkbcommon-dev that gives the desktop a pointer and a keyboard. The same
# picks run on GNOME Shell (gnome-shell, mutter, xdg-desktop-portal-gnome,
# dconf for its settings, gsettings and gdbus from libglib2.0-bin) and on KWin
# (kwin-wayland, xdg-desktop-portal-kde, which needs Qt 5's Wayland platform,
# qtwayland5, and plasma-wayland-protocols for the helper that clicks and
# types on it), each installed without what they only recommend. The drawing
# tests run under Qt's styles and the four of adwaita-qt6. The Adjust Colour
# panel's run by the keys reads what a screen reader reads from the
# accessibility bus (at-spi2-core, through gir1.2-atspi-2.0 and python3-gi).
# The desktop entry
# and the AppStream metadata are checked by their validators, and the Debian
# package, made by cpack (dpkg-dev, file), by lintian.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" xvfb xdotool xclip xsel x11-utils x11-xserver-utils x11-apps dbus-daemon \
    sway xwayland xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk pipewire grim slurp \
    qt6-wayland wl-clipboard libwayland-dev libxkbcommon-dev procps adwaita-qt6 \
    gnome-shell mutter xdg-desktop-portal-gnome dconf-service dconf-gsettings-backend libglib2.0-bin \
    kwin-wayland xdg-desktop-portal-kde qtwayland5 plasma-wayland-protocols \
    desktop-file-utils appstream dpkg-dev file lintian \
    at-spi2-core gir1.2-atspi-2.0 python3-gi
# setup.sh builds the program alone; the tests, their helpers and the
# benchmarks are built here.
cmake --build "$root/build"
# Every end-to-end test runs its own X server, bus and desktop, so the tests
# run side by side: most of their time is waiting for windows and servers.
jobs=$(( $(nproc) * 2 ))
cd "$root/build"
ctest --output-on-failure -j "$jobs"

# The same tests once more in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any finding ends the test program. The long
# loops (the kill loop and the two-window stress) ran above and are left out:
# they check files and timing, not memory. So is the package, which is made
# from the Release build only.
echo "Again with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/):"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTINTBOX_SANITIZE=ON >/dev/null
cmake --build "$root/build-sanitize"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"
cd "$root/build-sanitize"
ctest --output-on-failure -j "$jobs" -LE "long|package"
