#!/usr/bin/env bash
# Measures the game's CPU beside Debian's chromium-bsu, both in a 480 x 853 window under Xvfb
# with Mesa's software OpenGL (no GPU) and Mesa's drawing threads off (LP_NUM_THREADS=0), each
# pinned to a core of its own and run at the same time: the CPU time of each process over the
# same seconds, on the title screen and in the game; then how soon each shows its first
# picture (scripts/first-picture.c, preloaded, notes the first image handed to the X server).
# Needs a display-less machine's X server, the other game and the X headers:
#   apt-get install xvfb chromium-bsu mesa-utils libgl1-mesa-dri xdotool libx11-dev libxext-dev
# Usage: scripts/measure-cpu.sh [BUILD_DIR] [SECONDS] [STARTS]   (default build, 20, 5)
# The cores: X_CORE for the X server, GAME_CORE and PEER_CORE (the last three by default).
# Not part of scripts/test.sh: it needs an X server and takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-20}"
starts="${3:-5}"
game="$build/src/app/skyrotor"
other=/usr/games/chromium-bsu
cores=$(nproc)
x_core="${X_CORE:-$((cores - 3))}"
game_core="${GAME_CORE:-$((cores - 2))}"
peer_core="${PEER_CORE:-$((cores - 1))}"
for tool in Xvfb xdotool cc "$other" "$game"; do
    command -v "$tool" >/dev/null || { echo "measure-cpu: $tool is missing" >&2; exit 2; }
done

work="$(mktemp -d)"
cc -O2 -shared -fPIC -o "$work/first-picture.so" scripts/first-picture.c -ldl
display=":$((90 + RANDOM % 100))"
taskset -c "$x_core" Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0 SDL_AUDIODRIVER=dummy
mkdir -p "$work/home"
printf 'screenWidth 480\nscreenHeight 853\nshow_fps 0\n' >"$work/home/.chromium-bsu"
echo "load $(cut -d' ' -f1 /proc/loadavg); X server on core $x_core, skyrotor on $game_core," \
    "chromium-bsu on $peer_core"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
window_of() { xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1; }
window_size() { xdotool getwindowgeometry "$(window_of "$1")" | awk '/Geometry/ {print $2}'; }

start_peer() {
    HOME="$work/home" taskset -c "$peer_core" "$other" -w -na "$@" >/dev/null 2>&1 &
    echo $!
}
start_game() {
    taskset -c "$game_core" "$game" --data-dir "$work/store" "$@" >/dev/null 2>&1 &
    echo $!
}
stop() {
    kill "$@" 2>/dev/null || true
    wait "$@" 2>/dev/null || true
}
# Both processes' CPU over the same window, in percent of one core, and the ratio.
measure_pair() {
    local label=$1 game_pid=$2 peer_pid=$3 hz game0 peer0 game1 peer1
    hz=$(getconf CLK_TCK)
    game0=$(ticks "$game_pid")
    peer0=$(ticks "$peer_pid")
    sleep "$seconds"
    game1=$(ticks "$game_pid")
    peer1=$(ticks "$peer_pid")
    awk -v label="$label" -v g=$((game1 - game0)) -v p=$((peer1 - peer0)) \
        -v t=$((hz * seconds)) -v gs="$(window_size "$game_pid")" \
        -v ps="$(window_size "$peer_pid")" 'BEGIN {
        printf "%s: skyrotor (%s) %.1f %%, chromium-bsu (%s) %.1f %%, ratio %.2f\n",
            label, gs, 100 * g / t, ps, 100 * p / t, (p > 0 ? g / p : 0) }'
}

peer=$(start_peer)
mine=$(start_game)
sleep 3
measure_pair title "$mine" "$peer"
# Enter starts the other game from its menu.
xdotool key --window "$(window_of "$peer")" Return
stop "$mine"
mine=$(start_game --scene GameScene --autoplay --difficulty normal)
sleep 3
measure_pair game "$mine" "$peer"
stop "$mine" "$peer"

# First picture: the median of STARTS starts of each, one at a time.
first_picture() {
    local core=$1
    shift
    for _ in $(seq "$starts"); do
        FIRST_PICTURE_T0=$(date +%s%N) LD_PRELOAD="$work/first-picture.so" HOME="$work/home" \
            timeout 3 taskset -c "$core" "$@" 2>&1 >/dev/null |
            awk '/^first picture:/ {print $3}' || true
    done | sort -n | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] " ms" : "none")}'
}
echo "first picture: skyrotor $(first_picture "$game_core" "$game" --data-dir "$work/store")," \
    "chromium-bsu $(first_picture "$peer_core" "$other" -w -na)" \
    "(median of $starts starts each)"
