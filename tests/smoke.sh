#!/bin/sh
# Starts the real program in a real X server (run under xserver.sh) with a file and a settings
# folder of its own, and quits it with Ctrl+Q, checking the exit code and the settings it wrote.
#   smoke.sh PROGRAM PHOTO             the photo's window appears
#   smoke.sh PROGRAM FILE --unreadable the read-error message appears, OK closes it, and the
#                                      window stays usable
#   smoke.sh PROGRAM PHOTO --keeps-place
#                                      the first window takes four fifths of the screen,
#                                      centred; moved and resized, it comes back there at the
#                                      next start
#   smoke.sh PROGRAM PHOTO --object-box
#                                      O chooses the object tool, a box is dragged over the
#                                      photo's middle, and the program quits at once, while the
#                                      object is still being looked for
set -u
program=$1
file=$2
mode=${3:-}
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"

fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    rm -rf "$work"
    exit 1
}

# How long to wait for a window, its title or the program's end, in seconds: a large picture
# takes seconds to decode, more so on a busy machine or in a sanitizer build. A wait only lasts
# this long when something is wrong, so it is measured by the clock, not by tries that a loaded
# machine makes slower.
patience=180

# Whether the program still runs: an ended one stays a zombie until this shell waits for it.
alive() {
    ! grep -qs '^State:[[:space:]]*Z' "/proc/$pid/status" && kill -0 "$pid" 2>/dev/null
}

# Whether the wait that began at $1 (seconds since the epoch) still has time: not once the
# program has ended, for instance because it found no X server.
in_time() {
    alive && [ $(($(date +%s) - $1)) -lt "$patience" ]
}

# Waits until the program shows exactly $1 windows; prints their ids.
wait_for_windows() {
    start=$(date +%s)
    while in_time "$start"; do
        ids=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
        if [ "$(echo "$ids" | grep -c .)" -eq "$1" ]; then
            echo "$ids"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits until the title of window $1 contains $2. The window shows before the photo is loaded,
# so at first it carries the title it starts with.
wait_for_title() {
    start=$(date +%s)
    while in_time "$start"; do
        case "$(xdotool getwindowname "$1" 2>/dev/null)" in
        *"$2"*) return 0 ;;
        esac
        sleep 0.1
    done
    return 1
}

# Whether window $1 is a dialog, as the message box is and the main window is not.
is_dialog() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'
}

# Quits window $1 with Ctrl+Q and checks that the program ends well. The key is pressed again
# every few seconds, in case the first press came before the window had the focus.
quit() {
    start=$(date +%s)
    tries=0
    while in_time "$start"; do
        if [ $((tries % 30)) -eq 0 ]; then
            xdotool windowfocus --sync "$1" 2>/dev/null
            xdotool key ctrl+q
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    alive && fail "the program did not quit on Ctrl+Q"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit code $status"
}

# The place of window $1 as "X Y WIDTH HEIGHT".
place() {
    xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 }'
}

# Whether a is within 2 of b.
near() {
    [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]
}

"$program" "$file" &
pid=$!

if [ "$mode" = "--keeps-place" ]; then
    main=$(wait_for_windows 1) || fail "no window appeared"
    wait_for_title "$main" "$(basename "$file")" || fail "the photo did not open"
    read -r screen_w screen_h <<EOT
$(xdotool getdisplaygeometry)
EOT
    read -r x y w h <<EOT
$(place "$main")
EOT
    near "$w" $((screen_w * 4 / 5)) && near "$h" $((screen_h * 4 / 5)) ||
        fail "the first window is $w x $h on a screen of $screen_w x $screen_h"
    near "$x" $(((screen_w - w) / 2)) && near "$y" $(((screen_h - h) / 2)) ||
        fail "the first window at $x, $y is not centred"
    xdotool windowmove --sync "$main" 70 40 windowsize --sync "$main" 900 650
    sleep 0.5
    quit "$main"
    "$program" "$file" &
    pid=$!
    main=$(wait_for_windows 1) || fail "no window appeared at the second start"
    wait_for_title "$main" "$(basename "$file")" || fail "the photo did not open again"
    [ "$(place "$main")" = "70 40 900 650 " ] ||
        fail "the window came back at $(place "$main") instead of 70 40 900 650"
elif [ "$mode" = "--object-box" ]; then
    main=$(wait_for_windows 1) || fail "no window appeared"
    wait_for_title "$main" "$(basename "$file")" || fail "the photo did not open"
    read -r x y w h <<EOT
$(place "$main")
EOT
    # The canvas fills the window right of the tools dock: its middle lies right of the window's.
    cx=$((x + w / 2 + 150))
    cy=$((y + h / 2))
    xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key o
    xdotool mousemove --sync $((cx - 80)) $((cy - 80)) mousedown 1
    xdotool mousemove --sync $((cx + 80)) $((cy + 80)) mouseup 1
elif [ "$mode" = "--unreadable" ]; then
    windows=$(wait_for_windows 2) || fail "no message box beside the main window"
    for id in $windows; do
        is_dialog "$id" && message=$id
    done
    [ -n "${message:-}" ] || fail "no message box among the windows"
    xdotool windowfocus --sync "$message" 2>/dev/null
    xdotool key Return
    main=$(wait_for_windows 1) || fail "the message box did not close on OK"
    is_dialog "$main" && fail "the main window went instead of the message box"
else
    main=$(wait_for_windows 1) || fail "no window appeared"
    wait_for_title "$main" "$(basename "$file")" ||
        fail "the window is not named after $(basename "$file")"
fi

quit "$main"

settings="$work/config/Quorvane/Vantify.conf"
grep -q '^MarkerSize=' "$settings" 2>/dev/null || fail "no settings written to $settings"
grep -q '^Debug=' "$settings" && fail "the Debug setting was written"
rm -rf "$work"
echo "PASS: $file ${mode:-opened}, quit with Ctrl+Q, settings stored"
