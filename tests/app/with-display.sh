#!/usr/bin/env bash
# with-display.sh COMMAND...: runs the command on a display of 800x600 of its own. The server picks a free number
# itself, so that tests beside each other never reach for the same one.
set -euo pipefail
numbers=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$numbers" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$numbers"' EXIT
for _ in $(seq 1 100); do
    [[ -s $numbers ]] && break
    kill -0 "$server" 2>/dev/null || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s $numbers ]] || { echo "with-display.sh: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$numbers")
"$@"
