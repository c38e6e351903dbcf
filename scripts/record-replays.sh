#!/usr/bin/env bash
# Records the committed replays again: one short game an area (the game scene's stage list but
# the last), flown by the bot on Normal. Run it after a change that is meant to alter play
# (content, rules, the game's maths, input) and commit the files it writes with that change;
# the suite verifies that every one of them still plays as recorded.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build >/dev/null
out=tests/replay/games
mkdir -p "$out"
rm -f "$out"/*.replay
areas=$(python3 tools/stagegen/stagelist.py content)
for stage in $areas; do
    # Forty seconds of each area: waves, turrets and the bot's losses, far short of the boss.
    build/src/app/skyrotor --headless --content content --scene GameScene --stage "$stage" \
        --difficulty normal --autoplay-skill 0.6 --seed 1 --frames 2400 \
        --record "$out/$stage.replay"
    echo "$out/$stage.replay"
done
