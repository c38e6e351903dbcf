#!/usr/bin/env python3
"""Plays whole games headless with the autoplay bot and tabulates them area by area.

  python3 tools/playtest/areas.py [--binary build/src/app/skyrotor] [--seed N] [--invincible]

One game per difficulty (continues allowed unless --invincible makes them needless): for each
area the helicopters lost in flight and while the scroll waits for the boss, the continues used,
the score at the area's end (a continue resets it) and the time spent in it, as a Markdown table.
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DIFFICULTIES = ("easy", "normal", "hard")
AREAS = 8


def play(binary, difficulty, seed, invincible):
    command = [str(binary), "--headless", "--scene", "GameScene", "--autoplay", "--difficulty",
               difficulty, "--seed", str(seed), "--until", "EndingScene", "--frames", "600000",
               "--events"]
    if invincible:
        command.append("--invincible")
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"areas: {' '.join(command)} failed: {result.stderr.strip()}")
    return [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]


def per_area(events):
    """{area: {lost, continues, score, seconds}}; the game's own clock runs on through game overs
    (the time scale is 0 there, so a continue panel costs no time)."""
    rows, area, score, started, held = {}, 0, 0, 0.0, False
    for event in events:
        name = event["event"]
        if name == "scroll":
            held = event["speed"] == 0
        if name == "stage":
            if area:
                rows[area]["seconds"] = event["time"] - started
            area, started = event["stage"], event["time"]
            if area <= AREAS:
                rows[area] = {"lost": 0, "at boss": 0, "continues": 0, "score": score,
                              "seconds": 0.0}
        elif area == 0 or area > AREAS:
            continue
        elif name == "hit":
            rows[area]["at boss" if held else "lost"] += 1
        elif name == "continue":
            rows[area]["continues"] += 1
        elif name == "score":
            score = event["value"]
            rows[area]["score"] = score
        elif name == "scene" and event.get("name") == "EndingScene":
            break
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "src" / "app" / "skyrotor")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--invincible", action="store_true")
    args = parser.parse_args()
    games = {d: per_area(play(args.binary, d, args.seed, args.invincible)) for d in DIFFICULTIES}
    print("| area | " + " | ".join(f"{d.capitalize()}: lost in flight + at the boss / continues "
                                     "/ score / time"
                                     for d in DIFFICULTIES) + " |")
    print("|---|" + "---|" * len(DIFFICULTIES))
    totals = {d: [0, 0, 0, 0.0] for d in DIFFICULTIES}
    for area in range(1, AREAS + 1):
        cells = []
        for d in DIFFICULTIES:
            row = games[d].get(area)
            if row is None:
                cells.append("not reached")
                continue
            totals[d][0] += row["lost"]
            totals[d][1] += row["at boss"]
            totals[d][2] += row["continues"]
            totals[d][3] += row["seconds"]
            cells.append(f"{row['lost']} + {row['at boss']} / {row['continues']} / "
                         f"{row['score']:,} / {row['seconds']:.0f} s")
        print(f"| {area} | " + " | ".join(cells) + " |")
    cells = []
    for d in DIFFICULTIES:
        last = games[d].get(AREAS, {"score": 0})
        cells.append(f"{totals[d][0]} + {totals[d][1]} / {totals[d][2]} / {last['score']:,} / "
                     f"{totals[d][3]:.0f} s")
    print("| all | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
