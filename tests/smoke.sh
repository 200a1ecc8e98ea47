#!/bin/sh
# Starts the real program in a real X server (run under xvfb-run), with a photo and a settings
# folder of its own, waits for its window, quits with Ctrl+Q and checks the exit code and the
# settings file that it wrote on the way out.
set -u
program=$1
photo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

"$program" "$photo" &
pid=$!

title=$(basename "$photo")
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name "$title" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "FAIL: no window named after $title appeared"
    kill "$pid" 2>/dev/null
    exit 1
fi

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key ctrl+q
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not quit on Ctrl+Q"
    kill "$pid"
    exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: exit code $status"
    exit 1
fi

settings="$work/config/Quorvane/Vantify.conf"
if ! grep -q '^MarkerSize=' "$settings" 2>/dev/null; then
    echo "FAIL: no settings written to $settings"
    exit 1
fi
if grep -q '^Debug=' "$settings"; then
    echo "FAIL: the Debug setting was written"
    exit 1
fi
echo "PASS: window shown, quit with Ctrl+Q, settings stored"
