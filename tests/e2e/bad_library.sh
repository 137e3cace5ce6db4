#!/bin/bash
# A missing or malformed "color.lib" is reported in a message box before any
# main window shows; once it is answered the program ends with status 1, not by
# a signal.
. "$(dirname "$0")/lib.sh"

start_x
check_case() {
    local what=$1 box kinds
    make_folder "$2"
    start_program
    box=$(wait_window Tintbox)
    kinds=$(xprop -id "$box" _NET_WM_WINDOW_TYPE)
    case $kinds in
    *_NET_WM_WINDOW_TYPE_DIALOG*) ;;
    *) fail "$what: the first window is not the message box ($kinds)" ;;
    esac
    [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -eq 1 ] \
        || fail "$what: more than the message box is shown"

    focus_window "$box"
    xdotool key Return
    wait_exit
    [ "$exit_status" -eq 1 ] || fail "$what: exit status $exit_status, expected 1"
    grep -q -i -E "sanitizer|segmentation|core dumped" "$work/app.log" && fail "$what: the program crashed"
    true
}

check_case "missing file" none
# Three filled lines, then the file ends without the empty line that closes a
# shorter list.
check_case "file ends early" "$(slot_line "#FF0000" "255,000,000")$(slot_line "#00FF00" "000,255,000")$(slot_line "#0000FF" "000,000,255")"
check_case "decimal code not a number" "$(slot_line "#FF0000" "255,abc,000")$(empty_lines 19)"
check_case "empty file" ""
echo "PASS"
