#!/bin/sh
# Starts the real program in a real X server (run under xvfb-run) with a file and a settings
# folder of its own, and quits it with Ctrl+Q, checking the exit code and the settings it wrote.
#   smoke.sh PROGRAM PHOTO             the photo's window appears
#   smoke.sh PROGRAM FILE --unreadable the read-error message appears, OK closes it, and the
#                                      window stays usable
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

# Waits until the program shows exactly $1 windows; prints their ids.
wait_for_windows() {
    for _ in $(seq 1 150); do
        ids=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)
        if [ "$(echo "$ids" | grep -c .)" -eq "$1" ]; then
            echo "$ids"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

"$program" "$file" &
pid=$!

if [ "$mode" = "--unreadable" ]; then
    windows=$(wait_for_windows 2) || fail "no message box beside the main window"
    for id in $windows; do
        case "$(xwininfo -id "$id" | sed -n 's/.*Width: //p')" in
        800) ;;
        *) message=$id ;;
        esac
    done
    [ -n "${message:-}" ] || fail "no message box among the windows"
    xdotool windowfocus --sync "$message" 2>/dev/null
    xdotool key Return
    main=$(wait_for_windows 1) || fail "the message box did not close on OK"
else
    main=$(wait_for_windows 1) || fail "no window appeared"
    case "$(xdotool getwindowname "$main")" in
    *"$(basename "$file")"*) ;;
    *) fail "the window is not named after $(basename "$file")" ;;
    esac
fi

xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key ctrl+q
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not quit on Ctrl+Q"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit code $status"

settings="$work/config/Quorvane/Vantify.conf"
grep -q '^MarkerSize=' "$settings" 2>/dev/null || fail "no settings written to $settings"
grep -q '^Debug=' "$settings" && fail "the Debug setting was written"
rm -rf "$work"
echo "PASS: $file ${mode:-opened}, quit with Ctrl+Q, settings stored"
