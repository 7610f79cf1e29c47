#!/usr/bin/env bash
# odd-folders.sh GAME [CASE...]: plays the built game from a first start to a placed piece in data folders of 600 and of
# 3,500 characters, and with each of the player's files replaced in turn by a sparse file of 6 GB, a pipe, a folder and a
# link to /dev/zero, in a process that may take no more than 4 GB. Nothing may be written outside the data folder. It
# needs a display of 800x600; a CASE such as "long-600" or "rd.bin:pipe" plays that case alone.
set -euo pipefail
game=$(readlink -f "$1")
shift
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# chain LENGTH: a folder name of at least LENGTH characters under the work folder, in steps of at most 255.
chain() {
    local path=$work/box
    while ((${#path} < $1)); do path+=/$(printf 'e%.0s' $(seq 1 $((($1 - ${#path}) > 200 ? 200 : ($1 - ${#path}))))); done
    echo "$path"
}

# put KIND PATH: what lies where a player's file should be.
put() {
    case $1 in
    sparse) truncate -s 6G "$2" ;;
    pipe) mkfifo "$2" ;;
    folder) mkdir "$2" ;;
    zeros) ln -s /dev/zero "$2" ;;
    esac
}

# play CASE FOLDER: the walk, then a look at everything under the box that is not the data folder or on the way to it.
play() {
    echo "== $1"
    (ulimit -v 4194304 && "$here/real-window.sh" "$game" "$2") || {
        echo "FAILED: $1"
        exit 1
    }
    local stray
    stray=$(find "$work/box" -mindepth 1 | while read -r found; do
        [[ $found == "$2"* || $2 == "$found"/* ]] || echo "$found"
    done)
    [[ -z $stray ]] || {
        echo "FAILED: $1 wrote outside its folder: $stray"
        exit 1
    }
    rm -rf "$work/box"
}

cases=("$@")
if ((${#cases[@]} == 0)); then
    cases=(long-600 long-3500)
    for file in ud.bin profile.dat savedgamekzt1.dat rd.bin dot.gif; do
        for kind in sparse pipe folder zeros; do cases+=("$file:$kind"); done
    done
fi
for name in "${cases[@]}"; do
    case $name in
    long-*)
        folder=$(chain "${name#long-}")
        play "$name" "$folder"
        ;;
    *:*)
        folder=$work/box/saves
        mkdir -p "$folder"
        put "${name#*:}" "$folder/${name%%:*}"
        play "$name" "$folder"
        ;;
    esac
done
echo "all ${#cases[@]} cases passed"
