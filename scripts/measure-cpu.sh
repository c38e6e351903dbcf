#!/usr/bin/env bash
# Measures the game's CPU beside Debian's chromium-bsu, both in a window under Xvfb with Mesa's
# software OpenGL (no GPU): the CPU time of each process over the same seconds, on the title
# screen and in the game. Needs a display-less machine's X server and the other game:
#   apt-get install xvfb chromium-bsu mesa-utils libgl1-mesa-dri xdotool
# Usage: scripts/measure-cpu.sh [BUILD_DIR] [SECONDS]   (default build, 20)
# Not part of scripts/test.sh: it needs an X server and takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-20}"
game="$build/src/app/skyrotor"
other=/usr/games/chromium-bsu
for tool in Xvfb xdotool "$other" "$game"; do
    command -v "$tool" >/dev/null || { echo "measure-cpu: $tool is missing" >&2; exit 2; }
done

work="$(mktemp -d)"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU of process PID over the measuring window, in percent of one core.
measure() {
    local pid=$1 before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks "$pid")
    sleep "$seconds"
    after=$(ticks "$pid")
    echo $(( (after - before) * 100 / (hz * seconds) ))
}
window_size() {
    local id
    id=$(xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1)
    xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}'
}

# $1: label, rest: the other game's arguments; its settings live in its own HOME.
run_other() {
    local label=$1 size=$2
    shift 2
    mkdir -p "$work/home-$label"
    printf 'screenWidth %s\nscreenHeight %s\nshow_fps 0\n' "${size%x*}" "${size#*x}" \
        >"$work/home-$label/.chromium-bsu"
    HOME="$work/home-$label" "$other" "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 3
    local geometry
    geometry=$(window_size "$pid")
    echo "chromium-bsu $label ($geometry) title: $(measure "$pid")%"
    # Enter starts a game from its menu.
    xdotool search --pid "$pid" | head -1 | xargs -I{} xdotool key --window {} Return
    sleep 2
    echo "chromium-bsu $label ($geometry) game: $(measure "$pid")%"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run_game() {
    local label=$1
    shift
    "$game" --data-dir "$work/store" "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 3
    echo "skyrotor ($(window_size "$pid")) $label: $(measure "$pid")%"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run_other "as-asked" 640x480 -w -v 1 -na
run_other "portrait" 480x853 -w -na
run_game title
run_game game --scene GameScene --autoplay --difficulty normal
