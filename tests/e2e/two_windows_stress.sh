#!/bin/bash
# Two programs on one "color.lib" take turns: each command, an add (a sample
# swatch clicked, then Ctrl+A) or a delete (a right-click on a slot, then D in
# its pop-up), comes from the other window than the one before, through real
# mouse and key events. After every command the file must hold exactly the
# slots the commands so far leave, whichever window gave them, and the library
# reader must accept it with that count: no add is lost, no deleted colour
# comes back. Before a delete the window must show, at the slot it deletes,
# the colour the file holds there: it has followed the other window's command.
#
#   tests/e2e/two_windows_stress.sh TINTBOX LIBRARYCHECK [COMMANDS]   (default 120)
. "$(dirname "$0")/lib.sh"
librarycheck=$(realpath "${2:?usage: $0 TINTBOX LIBRARYCHECK [COMMANDS]}")
commands=${3:-120}

# Sample swatches of 26 different colours, index and code.
samples=(0:D8BFD8 4:F8F8FF 8:F5FFFA 12:F0FFF0 16:FFF0F5 21:BEBEBE 25:483D8B 29:4169E1
         33:7B68EE 37:ADD8E6 41:708090 45:48D1CC 49:E0FFFF 53:00FF00 57:20B2AA 61:66CDAA
         65:00FF7F 69:40E0D0 73:CD853F 77:DEB887 81:FAFAD2 85:FFEBCD 89:FFFACD 93:FFA500
         97:FFA07A 101:B03060)

# The library line of a code RRGGBB.
line_of() {
    slot_line "#$1" "$(printf '%03d,%03d,%03d' $((16#${1:0:2})) $((16#${1:2:2})) $((16#${1:4:2})))"
}

# The codes the commands so far leave, in slot order.
held=()
expected_file() {
    local code
    for code in "${held[@]}"; do line_of "$code"; done
    [ ${#held[@]} -lt 20 ] && empty_lines $((20 - ${#held[@]}))
    true
}

start_x
make_folder "$(empty_lines 20)"
start_program A
pids=("$app_pid")
windows=("$(wait_window Tintbox "$app_pid")")
start_program B
pids+=("$app_pid")
windows+=("$(wait_window Tintbox "$app_pid")")
# One above the other, so that neither hides the other's panel.
xdotool windowmove --sync "${windows[0]}" 0 0
xdotool windowmove --sync "${windows[1]}" 0 440

RANDOM=4217 # the same commands on every run
adds=0
deletes=0
for n in $(seq "$commands"); do
    w=$((n % 2))
    window=${windows[$w]}
    pid=${pids[$w]}
    count=${#held[@]}
    if [ "$count" -eq 0 ] || { [ "$count" -lt 20 ] && [ $((RANDOM % 5)) -lt 3 ]; }; then
        # A colour the library does not hold yet.
        k=$((RANDOM % ${#samples[@]}))
        while [[ " ${held[*]} " == *" ${samples[$k]#*:} "* ]]; do
            k=$(((k + 1) % ${#samples[@]}))
        done
        focus_window "$window"
        click_sample "$window" "${samples[$k]%%:*}"
        xdotool key ctrl+a
        held+=("${samples[$k]#*:}")
        adds=$((adds + 1))
        what="command $n, add of #${samples[$k]#*:} in window $w"
    else
        i=$((RANDOM % count))
        expect_slot "command $n, before the delete in window $w" "$window" "$pid" "$i" "#${held[$i]}"
        open_slot_menu "$window" "$pid" "$i"
        xdotool key d
        wait_no_popup "$pid"
        what="command $n, delete of slot $i (#${held[$i]}) in window $w"
        held=("${held[@]:0:$i}" "${held[@]:$((i + 1))}")
        deletes=$((deletes + 1))
    fi
    expect_library "$what" "$(expected_file)"
    got=$("$librarycheck" "$folder/color.lib") || fail "$what: the reader refuses color.lib"
    [ "$got" -eq ${#held[@]} ] || fail "$what: the reader counts $got slots, expected ${#held[@]}"
done
codes=""
for code in "${held[@]}"; do codes+="#$code "; done
for w in 0 1; do
    expect_shown "after the last command, window $w" "${windows[$w]}" "${pids[$w]}" "$codes"
done
grep -q -i -E "sanitizer|runtime error" "$work"/*.log && fail "a sanitizer spoke"
echo "PASS: $commands commands by turns in two programs ($adds adds, $deletes deletes), color.lib as expected after every one"
