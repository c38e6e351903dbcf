#!/usr/bin/env python3
"""Measures how well every enemy, vehicle, boss, turret, projectile and pickup stands out from
the ground of each area it can meet.

  python3 tools/playtest/contrast.py

A sprite's edge is its dark outline (its opaque pixels next to a transparent one) and the light
rim round that (translucent pixels further out), each drawn over the ground. Over a ground
colour the sprite's contrast is the better of the two: the median contrast ratio (as WCAG
defines it, from relative luminance) of its outline pixels and that of its rim pixels, against
the ground itself. The ground colours of an area are the mean colours of the terrain tiles that
cover at least one cell in a hundred of its map. Prints, for each sprite, its worst contrast and
the area and tile where it is worst, lowest first.
"""

import argparse
import json
import statistics
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "stagegen"))
import preview  # noqa: E402
from stagelist import area_stages  # noqa: E402

TILE = 16
# Sprites that the player must pick out from the ground while playing.
UNIT_PREFIXES = ("enemy", "ground", "boat_body", "boss", "turret", "item_", "medal_")
NOT_UNITS = ("_shadow", "_wreck", "_rotor", "debris", "ground_boss_missile_pod")


def is_unit(name):
    return name.startswith(UNIT_PREFIXES) and not any(part in name for part in NOT_UNITS)


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def over(pixel, ground):
    alpha = pixel[3] / 255
    return tuple(pixel[k] * alpha + ground[k] * (1 - alpha) for k in range(3))


def sprites():
    """name -> rows of (r, g, b, a) of every sprite frame in content/sprites."""
    found = {}
    for sheet in sorted((ROOT / "content" / "sprites").glob("*.json")):
        spec = json.loads(sheet.read_text())
        image = sheet.parent / spec["image"]
        if not image.exists() or spec["image"].startswith("placeholder"):
            continue
        width, rows = preview.read_png(image)
        for name, frame in spec["frames"].items():
            x, y, w, h = frame["rect"]
            found[name] = [[tuple(rows[y + j][(x + i) * 4:(x + i) * 4 + 4]) for i in range(w)]
                           for j in range(h)]
    return found


def edges(pixels):
    """(outline pixels, rim pixels) of a sprite."""
    h, w = len(pixels), len(pixels[0])
    solid = lambda i, j: 0 <= i < w and 0 <= j < h and pixels[j][i][3] >= 200
    outline, rim = [], []
    for j in range(h):
        for i in range(w):
            p = pixels[j][i]
            near = [(i - 1, j), (i + 1, j), (i, j - 1), (i, j + 1)]
            if p[3] >= 200 and any(not solid(*n) for n in near):
                outline.append(p)
            elif 0 < p[3] < 200 and any(solid(*n) for n in near + [(i - 2, j), (i + 2, j),
                                                                    (i, j - 2), (i, j + 2)]):
                rim.append(p)
    return outline, rim


def ground_colours():
    """area -> {tile name: mean colour} of the tiles covering 1 % or more of its map."""
    names = {}
    for line in (ROOT / "content" / "tiles" / "terrain-tiles.md").read_text().splitlines():
        cells = [c.strip() for c in line.split("|")]
        if len(cells) > 3 and cells[1].isdigit():
            names[int(cells[1])] = cells[2]
    width, sheet = preview.read_png(ROOT / "content" / "tiles" / "terrain.png")
    columns = width // TILE

    def mean(tile):
        sx, sy = tile % columns * TILE, tile // columns * TILE
        pixels = [sheet[sy + j][(sx + i) * 4:(sx + i) * 4 + 3] for j in range(TILE)
                  for i in range(TILE)]
        return tuple(sum(p[k] for p in pixels) / len(pixels) for k in range(3))

    found = {}
    for area, name in enumerate(area_stages(), 1):
        stage = json.loads((ROOT / "content" / "stages" / f"{name}.tmj").read_text())
        ground = next(layer for layer in stage["layers"] if layer["name"] == "Ground")
        counts = Counter(gid - 1 for gid in ground["data"] if gid)
        total = sum(counts.values())
        found[area] = {names[t]: mean(t) for t, n in counts.items() if n * 100 >= total}
    return found


def contrast(parts, ground):
    """The better of the outline's and the rim's median contrast over the ground."""
    outline, rim = parts
    figures = [statistics.median(ratio(over(p, ground), ground) for p in part)
               for part in (outline, rim) if part]
    return max(figures) if figures else 1.0


def measure():
    """sprite -> (worst contrast, area, tile) over every area's ground."""
    grounds = ground_colours()
    results = {}
    for name, pixels in sorted(sprites().items()):
        if not is_unit(name):
            continue
        worst, parts = None, edges(pixels)
        for area, tiles in grounds.items():
            for tile, colour in tiles.items():
                figure = contrast(parts, colour)
                if worst is None or figure < worst[0]:
                    worst = (figure, area, tile)
        results[name] = worst
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.parse_args()
    results = measure()
    for name, (figure, area, tile) in sorted(results.items(), key=lambda item: item[1][0]):
        print(f"{name:28} {figure:5.2f}  (area {area}, {tile})")


if __name__ == "__main__":
    main()
