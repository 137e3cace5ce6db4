#!/bin/bash
# A save that fails, because "color.lib" is write-protected, the disk is full
# or the file-size limit is too small, is reported in a message box; the old
# file keeps its bytes and time stamp and the program goes on with the slots as
# shown. Once the cause is gone, the next add saves them all.
#
# The full disk is a 4 KiB tmpfs and needs the right to mount one (root); where
# mounting is refused that case is left out and said so.
. "$(dirname "$0")/lib.sh"

tomato="$(slot_line "#FF6347" "255,099,071")"
orange="$(slot_line "#FF8000" "255,128,000")"
mounted=""
umount_disk() {
    if [ -n "$mounted" ]; then
        umount "$mounted" 2>/dev/null || true
        mounted=""
    fi
}
test_cleanup() { umount_disk; }

# Starts the program in $folder (set up by the caller), adds #FF8000 and
# expects the save to be refused; then lets "$1" lift the cause and expects
# the next add to save what is shown.
check_case() {
    local what=$1 lift=$2 window box
    touch -d "2001-02-03 04:05:06" "$folder/color.lib"
    cp -p "$folder/color.lib" "$work/before.lib"
    local before
    before=$(stat -c '%y %s' "$folder/color.lib")

    window=$(wait_window Tintbox)
    focus_window "$window"
    xdotool key f f Tab 8 0 ctrl+a
    box=$(wait_message_box)
    focus_window "$box"
    xdotool key Return
    cmp -s "$work/before.lib" "$folder/color.lib" || fail "$what: the failed save changed color.lib"
    [ "$(stat -c '%y %s' "$folder/color.lib")" = "$before" ] || fail "$what: the failed save touched color.lib"
    kill -0 "$app_pid" 2>/dev/null || fail "$what: the program ended after the failed save"

    $lift
    focus_window "$window"
    xdotool key ctrl+a
    printf '%b' "$tomato$orange$orange$(empty_lines 17)" >"$work/expected.lib"
    local _
    for _ in $(seq 100); do
        cmp -s "$work/expected.lib" "$folder/color.lib" && break
        sleep 0.05
    done
    cmp -s "$work/expected.lib" "$folder/color.lib" || fail "$what: the slots kept on screen were not saved afterwards"
    xdotool key ctrl+x
    wait_exit
    [ "$exit_status" -eq 0 ] || fail "$what: exit status $exit_status"
    echo "$what: reported, file kept, slots saved afterwards"
}

start_x

# Write-protected: refused also to root.
make_folder "$tomato$(empty_lines 19)"
chmod 444 "$folder/color.lib"
start_program
check_case "write-protected file" "chmod 644 $folder/color.lib"

# A full disk.
make_folder none
if mount -t tmpfs -o size=4k,mode=0755 tintbox-e2e "$folder" 2>/dev/null; then
    mounted=$folder
    printf '%b' "$tomato$(empty_lines 19)" >"$folder/color.lib"
    start_program
    check_case "full disk" "mount -o remount,size=64k $folder"
    umount_disk
else
    echo "full disk: left out, a tmpfs cannot be mounted here"
fi

# A file-size limit smaller than the library; the program itself ignores
# SIGXFSZ, so the write fails instead of killing it. Only the soft limit is
# lowered, so that it can be raised again from outside.
make_folder "$tomato$(empty_lines 19)"
(ulimit -S -f 0 && cd "$folder" && exec "$tintbox") >"$work/app.log" 2>&1 &
app_pid=$!
command -v prlimit >/dev/null || fail "prlimit is missing (util-linux)"
check_case "file-size limit" "prlimit --pid $app_pid --fsize=unlimited"
echo "PASS"
