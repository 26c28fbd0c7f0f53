#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software centre's screenshots from the real program: a release build started under Xvfb with a window
# manager, driven by its keyboard accelerators; the pictures go to packaging/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh xvfb openbox xdotool imagemagick
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURVANTEL_TESTS=OFF -DMURVANTEL_BENCH=OFF \
    -DMURVANTEL_FUZZ=OFF >/dev/null
cmake --build build/release --target murvantel

ziel=packaging/screenshots
mkdir -p "$ziel"
export DISPLAY=:${SCREENSHOT_DISPLAY:-93}
Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $programm $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# Starts the program afresh, presses the keys (a pause after each), and keeps the screen as <name>.png.
aufnahme() {
    local name=$1
    shift
    ./build/release/murvantel >/dev/null 2>&1 &
    programm=$!
    sleep 2
    for taste in "$@"; do
        case $taste in
            text:*) xdotool type --delay 80 "${taste#text:}" ;;
            *) xdotool key "$taste" ;;
        esac
        sleep 0.6
    done
    import -window root "$ziel/$name.png"
    kill $programm
    wait $programm 2>/dev/null || true
}

# The demonstration of normal parabolas: a graph and its equation filled in.
aufnahme parabel alt+8 Up Right n alt+n
# Two lines and their intersection point.
aufnahme schnittpunkt alt+7 s alt+n alt+p alt+s
# A value table of a linear function.
aufnahme wertetabelle alt+7 l Return alt+n
echo "screenshots in $ziel"
