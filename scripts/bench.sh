#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, each pinned to one core (BENCH_CORE, the
# last one by default); arguments go to each Google Benchmark binary (e.g.
# --benchmark_filter=Frame). Prints the machine and the pinning first: the README's figures
# are read from this output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TYPE=Release scripts/build.sh build-bench -DSKYROTOR_BENCH=ON
core="${BENCH_CORE:-$(($(nproc) - 1))}"
pinned() { taskset -c "$core" "$@"; }
model=$(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)
echo "machine: ${model:-unknown}, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg);" \
    "$(c++ --version | head -1); every run pinned to core $core"
for bench in engine_bench game_bench air_bench ground_bench boss_bench soak_bench startup_bench; do
    echo "== $bench"
    pinned "build-bench/bench/$bench" "$@"
done
echo "== heap allocations a frame"
pinned build-bench/bench/alloc_bench
echo "== whole game"
pinned build-bench/tests/wholegame/whole_game_tests | grep "whole game:"
echo "== bot_survey"
pinned build-bench/bench/bot_survey
