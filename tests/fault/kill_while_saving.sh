#!/bin/bash
# Kills the program with SIGKILL at random moments while it saves its library
# again and again, and checks after every kill that "color.lib" is whole.
#
#   tests/fault/kill_while_saving.sh TINTBOX LIBRARYCHECK [KILLS]   (default 200)
#
# Every start types the colour #FF8000 and then presses, as real key events,
# Ctrl+P (initialise, save) and blocks of five Ctrl+A (add, save) and one
# Ctrl+P. The file can then only ever hold N slots of #FF8000 and 20 - N empty
# ones, N from 0 to 5: a torn or half-written save would show as any other
# content. After each
# kill the file must be exactly one of those, and the library reader must
# accept it with the same count. The kills that caught the program writing a
# new library are counted.
#
# A kill during a save also leaves the save's lock, "color.lib.lock", behind.
# It stays for the next start, which must take it over; the starts that met
# one are counted, and a last start after the loop must save at once.
. "$(dirname "$0")/../e2e/lib.sh"
librarycheck=$(realpath "${2:?usage: $0 TINTBOX LIBRARYCHECK [KILLS]}")
kills=${3:-200}

# The valid files, by count of filled slots.
for n in $(seq 0 5); do
    printf '%b' "$(for i in $(seq 0 19); do
        if [ "$i" -lt "$n" ]; then slot_line "#FF8000" "255,128,000"; else slot_line "#000000" "     0,0,0"; fi
    done)" >"$work/state.$n"
done

keys=(ctrl+p)
for _ in $(seq 12); do keys+=(ctrl+a ctrl+a ctrl+a ctrl+a ctrl+a ctrl+p); done

start_x
make_folder "$(empty_lines 20)"
in_save=0
met_lock=0
counts=""
for kill_number in $(seq "$kills"); do
    [ -e "$folder/color.lib.lock" ] && met_lock=$((met_lock + 1))
    start_program
    window=$(wait_window Tintbox)
    focus_window "$window"
    xdotool key f f Tab 8 0
    xdotool key --delay 1 "${keys[@]}" &
    keys_pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % 250)))"
    # Stopped first, the program can be caught in the act: a file of its folder
    # other than color.lib itself and its lock open is the new library being
    # written.
    kill -STOP "$app_pid"
    if find "/proc/$app_pid/fd" -lname "$folder/*" ! -lname "$folder/color.lib" \
        ! -lname "$folder/color.lib.lock*" 2>/dev/null | grep -q .; then
        in_save=$((in_save + 1))
    fi
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    # The key sender runs to its end: stopped between a key press and its
    # release, it would leave Ctrl held down for the next start.
    wait "$keys_pid" || fail "xdotool failed"

    state=""
    for n in $(seq 0 5); do
        if cmp -s "$work/state.$n" "$folder/color.lib"; then state=$n; break; fi
    done
    if [ -z "$state" ]; then
        od -c "$folder/color.lib" | head -20 >&2
        fail "kill $kill_number left a color.lib that is no library the program wrote"
    fi
    count=$("$librarycheck" "$folder/color.lib") || fail "kill $kill_number: the reader refuses color.lib"
    [ "$count" -eq "$state" ] || fail "kill $kill_number: the reader counts $count slots, the file holds $state"
    counts+=" $state"

    # A save's temporary file that outlived the kill is no concern of the
    # next start; clear it all the same. The lock stays.
    find "$folder" -maxdepth 1 -name 'color.lib?*' ! -name 'color.lib.lock*' -delete
done
echo "slots after each kill:$counts"

# A last start, on whatever lock the last kill left: its first save goes
# through within the time a save waits for the lock, and leaves no lock.
left_lock=no
[ -e "$folder/color.lib.lock" ] && left_lock=yes
start_program
window=$(wait_window Tintbox)
focus_window "$window"
xdotool key f f Tab 8 0 ctrl+p ctrl+a
for _ in $(seq 100); do
    cmp -s "$work/state.1" "$folder/color.lib" && break
    sleep 0.05
done
cmp -s "$work/state.1" "$folder/color.lib" || fail "the start after the last kill (lock left: $left_lock) did not save"
# The save puts the file in place, then gives up its lock.
for _ in $(seq 100); do
    [ -e "$folder/color.lib.lock" ] || break
    sleep 0.05
done
[ -e "$folder/color.lib.lock" ] && fail "a lock is left after the last start's save"
xdotool key ctrl+x
wait_exit
echo "PASS: $kills kills, color.lib whole after every one; $in_save of them fell while a new library was being written; $met_lock starts met a lock a kill had left"
