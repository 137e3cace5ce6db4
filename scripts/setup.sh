#!/bin/sh
# Installs the Debian packages Tintbox needs that are missing, then builds the
# program in Release into build/, with the compressed documents its package
# installs: what the run command starts and cpack packs, and no test (the
# test command builds the rest). Extra package names may be given as arguments.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

packages="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libqt6test6
          libxcb1-dev libfontconfig-dev libwayland-dev libwayland-bin wayland-protocols
          qt6-qpa-plugins fontconfig fonts-ipafont-gothic fonts-liberation
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei $*"
missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    echo "Installing:$missing"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target tintbox compressed_docs
