#!/bin/sh
# Runs a command in an X server of its own and exits with the command's code:
#   xserver.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
# xvfb-run -a looks for a display number that no lock file holds yet, which two test runs side
# by side can both find before either server starts, and then one program meets no server or the
# other's. Here the server takes a free number itself (-displayfd) and tells which.
set -u
screen=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
    screen=$2
    shift 2
fi
work=$(mktemp -d)
# -noreset: a server resets when its last client leaves, and refuses clients meanwhile; the tests'
# short-lived helpers (xdotool) are often the only client, just as the program starts.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/log" &
server=$!

# The number is written while the server still sets itself up, and on a loaded machine a client
# that came at once could be refused: the server is ready once a client gets an answer.
ready() {
    [ -s "$work/display" ] && xdpyinfo -display ":$(cat "$work/display")" >/dev/null 2>&1
}
for _ in $(seq 1 600); do
    ready && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if ! ready; then
    echo "FAIL: the X server did not start" >&2
    cat "$work/log" >&2
    kill "$server" 2>/dev/null
    rm -rf "$work"
    exit 1
fi

DISPLAY=:$(cat "$work/display") "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$work"
exit "$status"
