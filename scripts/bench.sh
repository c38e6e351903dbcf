#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all; arguments go to each benchmark binary
# (e.g. --benchmark_filter=Frame).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TYPE=Release scripts/build.sh build-bench -DSKYROTOR_BENCH=ON
for bench in engine_bench game_bench air_bench ground_bench boss_bench startup_bench; do
    echo "== $bench"
    "build-bench/bench/$bench" "$@"
done
echo "== whole game"
build-bench/tests/wholegame/whole_game_tests | grep "whole game:"
echo "== bot_survey"
build-bench/bench/bot_survey
