#!/bin/sh
# Makes the Debian package from this build, as the README does, into a folder
# of its own, and checks it:
# - lintian has nothing at all to say: no error, warning, info, pedantic or
#   experimental tag (only the classification facts are left out, which report
#   no problem);
# - every ELF file in it is stripped and has no RPATH or RUNPATH, which lintian
#   lets pass when the path starts with $ORIGIN.
#
# Usage: lintian.sh CPACK BUILD_DIR BUILD_TYPE SANITIZED
# Exits 77 (skipped) where lintian or what cpack needs is missing (the README's
# test command installs them), and for any build but the plain Release one,
# which is the one the package is made from.
set -eu
cpack=${1:?usage: $0 CPACK BUILD_DIR BUILD_TYPE SANITIZED}
build=$2
build_type=$3
sanitized=$4

if [ "$build_type" != Release ] || [ "$sanitized" != 0 ]; then
    echo "SKIP: the package is made from the Release build without sanitizers (this one: $build_type, sanitizers $sanitized)"
    exit 77
fi
for tool in lintian dpkg-deb dpkg-shlibdeps file readelf; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
set -- "$work"/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "FAIL: cpack made $# packages, not one: $*"
    exit 1
fi
deb=$1
echo "Package: $(basename "$deb")"

# Any line but lintian's note about running as root is a finding.
status=0
lintian --display-info --pedantic --display-experimental \
        --fail-on error,warning,info,pedantic,experimental \
        "$deb" >"$work/lintian.out" 2>&1 || status=$?
grep -v -x 'running with root privileges is not recommended!' "$work/lintian.out" >"$work/findings" || true
if [ -s "$work/findings" ]; then
    cat "$work/findings"
    fail "lintian reports the lines above"
fi
if [ "$status" -ne 0 ]; then
    fail "lintian exited with status $status"
fi

dpkg-deb -x "$deb" "$work/root"
programs=0
find "$work/root" -type f | sort >"$work/files"
while IFS= read -r path; do
    kind=$(file -b "$path")
    case $kind in
    ELF*) ;;
    *) continue ;;
    esac
    programs=$((programs + 1))
    name=${path#"$work/root"}
    case $kind in
    *", stripped"*) ;;
    *) fail "$name is not stripped ($kind)" ;;
    esac
    if readelf -d "$path" | grep -E '\((RPATH|RUNPATH)\)'; then
        fail "$name has a library search path"
    fi
done <"$work/files"
if [ "$programs" -eq 0 ]; then
    fail "the package holds no ELF program at all"
fi
if [ "$failed" -eq 0 ]; then
    echo "lintian has nothing to report; $programs ELF file(s), stripped, without RPATH or RUNPATH"
fi
exit "$failed"
