#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, each pinned to one core (BENCH_CORE, the
# last one by default), then prints one table (benchmark, figure, unit) that the README's
# Benchmarks section is made from, after a line naming the machine, its load and the pinning.
# Each benchmark's own output goes to build-bench/bench-out/. The bot survey (bench/BotSurvey,
# minutes of play, the README's bot and boss tables) is not run here: `build-bench/bench/
# bot_survey` runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TYPE=Release scripts/build.sh build-bench -DSKYROTOR_BENCH=ON >/dev/null
core="${BENCH_CORE:-$(($(nproc --all) - 1))}"
out=build-bench/bench-out
rm -rf "$out"
mkdir -p "$out"
pinned() { taskset -c "$core" "$@"; }
model=$(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)
machine="${model:-unknown}, $(nproc --all) cores, load $(cut -d' ' -f1 /proc/loadavg);"
machine+=" $(c++ --version | head -1); every run pinned to core $core"
for bench in engine_bench game_bench air_bench ground_bench boss_bench soak_bench startup_bench; do
    pinned "build-bench/bench/$bench" --benchmark_out="$out/$bench.json" \
        --benchmark_out_format=json >"$out/$bench.txt" 2>&1
done
# The allocation count fails when a frame makes more than it allows; the table still shows it.
pinned build-bench/bench/alloc_bench >"$out/alloc_bench.txt" 2>&1 || true
pinned build-bench/tests/wholegame/whole_game_tests >"$out/whole_game.txt" 2>&1

python3 - "$out" "$machine" <<'EOF'
import json, pathlib, re, sys

out, machine = pathlib.Path(sys.argv[1]), sys.argv[2]
rows = []

def row(name, figure, unit):
    rows.append((name, figure, unit))

for path in sorted(out.glob("*.json")):
    for b in json.loads(path.read_text())["benchmarks"]:
        name = b["name"].split("/")[0]
        counters = {k: v for k, v in b.items() if k.lower().endswith("_kb")}
        if counters:
            for key, value in sorted(counters.items()):
                row(f"{name} {key[:-3]}", f"{value:,.0f}", "kB")
        else:
            row(name, f"{b['real_time']:.3g}", b["time_unit"])

for line in (out / "alloc_bench.txt").read_text().splitlines():
    m = re.match(r"Stage8 with the bot, (.*?): .* mean ([\d.]+), median (\d+), most (\d+)", line)
    if m:
        row(f"heap allocations a Stage8 frame, {m[1]}, mean", m[2], "allocations")
        row(f"heap allocations a Stage8 frame, {m[1]}, most", m[4], "allocations")

for line in (out / "whole_game.txt").read_text().splitlines():
    m = re.match(r"whole game: (\w+), (\d+) frames \((\d+) s of play\) in ([\d.]+) s: (\d+) "
                 r"frames/s, (\d+)x real time; slowest frame ([\d.]+) ms .*peak memory "
                 r"([\d.]+) MB", line)
    if m:
        game = f"whole game, {m[1]}, {int(m[2]):,} frames"
        row(game, m[4], "s")
        row(game, f"{int(m[6]):,}", "x real time")
        row(game, m[7], "ms slowest frame")
        row(game, m[8], "MB peak memory")

print(f"machine: {machine}")
print("| benchmark | figure | unit |")
print("|---|---|---|")
for name, figure, unit in rows:
    print(f"| {name} | {figure} | {unit} |")
EOF
