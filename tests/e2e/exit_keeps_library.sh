#!/bin/bash
# Ending the program with Ctrl+X (from a text field) or with Alt+X (the End
# button) writes nothing: "color.lib" keeps its bytes and its time stamp, even
# though its layout is not the one the program writes and the colour changed.
. "$(dirname "$0")/lib.sh"

library="\"#FFA500\"     ,\"255,165,000\"\r\n"
for i in $(seq 10 28); do
    library+=$(slot_line "#0000$i" "000,000,0$i")
done

start_x
for keys in ctrl+x alt+x; do
    make_folder "$library"
    touch -d "2001-02-03 04:05:06.123456789" "$folder/color.lib"
    cp -p "$folder/color.lib" "$work/before.lib"
    before=$(stat -c '%y %s' "$folder/color.lib")

    start_program
    window=$(wait_window Tintbox)
    focus_window "$window"
    xdotool key f f Tab 8 0
    xdotool key "$keys"
    wait_exit
    [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after $keys"

    cmp -s "$work/before.lib" "$folder/color.lib" || fail "$keys changed the bytes of color.lib"
    after=$(stat -c '%y %s' "$folder/color.lib")
    [ "$before" = "$after" ] || fail "$keys touched color.lib: $before, now $after"
done
echo "PASS"
