#!/usr/bin/env bash
# real-window.sh GAME [FOLDER]: plays the built game with a real mouse and keyboard, from a first start to a placed piece,
# and checks how it refuses to run. With FOLDER it only plays, in that data folder as it stands. It needs a display of
# 800x600, and follows the game by the sounds in its log.
set -euo pipefail
game=$1
folder=${2:-}
work=$(mktemp -d)
log=$work/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
right_button=3 wheel_up=4
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

fail() {
    echo "FAILED: $*"
    uniq "$log" | tail -n 20
    exit 1
}

# refuses REASON COMMAND...
refuses() {
    if timeout 60 "${@:2}" 2>"$log" || ! grep -q "^ormalis: .*$1" "$log"; then fail "did not refuse: $1"; fi
}

# until_logged PATTERN COMMAND...: does that again and again. The limit only keeps a broken game from hanging the run.
until_logged() {
    local limit=$((SECONDS + 400))
    until grep -qE "$1" "$log"; do
        ((SECONDS < limit)) && kill -0 "$pid" || fail "never saw '$1'"
        "${@:2}"
    done
}

# window_is WIDTH HEIGHT XY: waits until the game's window has that size with its top left at XY, or fails.
window_is() {
    local limit=$((SECONDS + 20)) WIDTH= HEIGHT= X= Y= SCREEN= WINDOW=
    until [[ $WIDTH == "$1" && $HEIGHT == "$2" && $X$Y == "$3" ]]; do
        ((SECONDS < limit)) || fail "the window is ${WIDTH}x$HEIGHT at $X,$Y, not $1x$2 at $3"
        sleep 0.2
        eval "$(xdotool search --name '^Ormalis$' getwindowgeometry --shell 2>/dev/null)"
    done
}

click() { xdotool mousemove "$1" "$2" click 1 sleep 0.25; }
confirm() { xdotool mousemove 400 60 key Return sleep 0.25; }
give_name() { click 585 285 && xdotool type Robin && confirm; }
choose_mode() { click 590 560 && click 400 440; }
# try_to_place BUTTON: answers Pim, drags whatever is on the belt to somewhere over the locket, and turns it there.
try_to_place() {
    click 692 262
    xdotool mousemove $((150 + RANDOM % 600)) 535 mousedown 1 sleep 0.1 \
        mousemove $((350 + RANDOM % 100)) $((305 + RANDOM % 100)) sleep 0.1 click "$1" sleep 0.3 mouseup 1
}

if [[ -z $folder ]]; then
    refuses "unknown option" "$game" --nonsense
    refuses "data folder" "$game" --data-dir /dev/null/saves
    # Every name of a file in the folder must stay within the system's longest path.
    refuses "data folder '.*' is longer than" "$game" \
        --data-dir "$work/$(printf "$(printf 'd%.0s' {1..200})/%.0s" {1..20})"
    refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$work"
    cp "$game" "$work/ormalis"
    refuses "assets" "$work/ormalis" --data-dir "$work"
    refuses "no usable OpenGL driver: GLX" env LIBGL_DRIVERS_PATH="$work/no-drivers" "$game" --data-dir "$work"

    # Nobody else here resizes a window that asks to fill the screen, so the game must, both ways and back.
    "$game" --size 400x300 --fullscreen --data-dir "$work/full" 2>"$log" &
    pid=$!
    window_is 800 600 00
    xdotool mousemove 400 300 key F11
    window_is 400 300 200150
    xdotool key alt+Return
    window_is 800 600 00
    xdotool key F11
    window_is 400 300 200150
    kill -TERM "$pid"
    wait "$pid" || fail "did not end cleanly after full screen"
fi

saves=${folder:-$work/saves}
(cd / && exec "$game" --size 800x600 --verbose --data-dir "$saves" 2>"$log") &
pid=$!
until_logged brumpConsentResult confirm
until_logged music/bgstory give_name
until_logged music/gamemap click 400 465
until_logged soundfx/level_start choose_mode
until_logged soundfx/rotate_piece try_to_place "$right_button"
until_logged 'soundfx/put_piece[0-9]?\.ogg' try_to_place "$wheel_up"

kill -TERM "$pid"
wait "$pid" || fail "did not end cleanly"
! grep -iE "could not load|does not contain" "$log" || fail "an asset is missing"
[[ -n $folder ]] || grep -aq Robin "$saves/profile.dat" || fail "the name was not saved"
