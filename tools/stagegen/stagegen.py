#!/usr/bin/env python3
"""Writes the placeholder stage maps content/stages/Stage1.tmj .. Stage9.tmj.

Each map is ground and sea in bands that the camera climbs over, from world y -8.5 (below the
view at the start) to 298.5 (above it at the stage end), with a landing pad centred at world
(0, -1), where the helicopter starts, and at (0, 289), the point it lands on at the stage end.
The maps hold no enemies yet. Run from anywhere: python3 tools/stagegen/stagegen.py
"""

import json
import random
from pathlib import Path

WIDTH = 21  # tiles; odd, so that the centre column is centred on x = 0
HEIGHT = 307  # tiles; world y -8.5 .. 298.5
OFFSET_Y_PX = 136  # the tile layers sit 8.5 units below the map's bottom edge
PAD_ROWS_FROM_BOTTOM = (7, 297)  # rows whose centres are at world y -1 and 289
STAGES = 9

FILLS = {
    "sea": [0, 1, 2, 3, 0, 1, 10, 13],
    "sand": [16, 17, 18, 19],
    "grass": [32, 33, 34, 35],
    "forest": [48, 49, 50, 51],
    "desert": [112, 113, 114, 115],
    "rock": [144, 145, 146, 147],
    "snow": [128, 129, 130, 131],
}
# (lower, upper) -> (material that carries the edge, its tile with the other along the north
# side, along the south side)
EDGES = {
    ("sand", "sea"): ("sand", 20, 21),
    ("grass", "sand"): ("grass", 36, 37),
    ("forest", "grass"): ("forest", 52, 53),
    ("desert", "grass"): ("desert", 116, 117),
    ("rock", "grass"): ("rock", 148, 149),
    ("snow", "rock"): ("snow", 132, 133),
}
# A walk over the materials per stage; neighbours always share an edge tile.
THEMES = [
    ["grass", "forest", "grass", "sand", "sea", "sand", "grass"],
    ["sand", "sea", "sand", "grass", "forest", "grass"],
    ["grass", "desert", "grass", "rock", "grass"],
    ["grass", "rock", "snow", "rock", "grass", "forest", "grass"],
    ["sand", "sea", "sand", "sea", "sand", "grass"],
    ["grass", "desert", "grass", "sand", "sea", "sand", "grass"],
    ["grass", "forest", "grass", "rock", "snow", "rock", "grass"],
    ["grass", "sand", "sea", "sand", "grass", "desert", "grass"],
    ["grass", "rock", "grass", "forest", "grass"],
]
PAD = [[192, 193, 194], [208, 209, 210], [224, 225, 226]]


def edge(lower, upper):
    if (lower, upper) in EDGES:
        carrier, north, _ = EDGES[(lower, upper)]
        return carrier, north
    carrier, _, south = EDGES[(upper, lower)]
    return carrier, south


def band_rows(theme, rng):
    """Materials of every row, bottom up, with the edge tile rows between bands."""
    cuts = sorted(rng.sample(range(20, HEIGHT - 20, 8), len(theme) - 1))
    bounds = [0] + cuts + [HEIGHT]
    rows = []
    for i, material in enumerate(theme):
        for _ in range(bounds[i], bounds[i + 1]):
            rows.append((material, None))
    for i in range(1, len(theme)):
        lower, upper = theme[i - 1], theme[i]
        carrier, tile = edge(lower, upper)
        row = bounds[i] - 1 if carrier == lower else bounds[i]
        rows[row] = (carrier, tile)
    return rows


def ground_layer(stage):
    rng = random.Random(stage)
    rows = band_rows(THEMES[stage - 1], rng)
    data = []
    for top_down in range(HEIGHT):
        material, edge_tile = rows[HEIGHT - 1 - top_down]
        for _ in range(WIDTH):
            tile = edge_tile if edge_tile is not None else rng.choice(FILLS[material])
            data.append(tile + 1)
    return data


def pad_layer():
    data = [0] * (WIDTH * HEIGHT)
    centre = WIDTH // 2
    for from_bottom in PAD_ROWS_FROM_BOTTOM:
        for dy in range(3):
            row = HEIGHT - 1 - from_bottom - 1 + dy
            for dx in range(3):
                data[row * WIDTH + centre - 1 + dx] = PAD[dy][dx] + 1
    return data


def tile_layer(layer_id, name, data):
    return {
        "id": layer_id, "name": name, "type": "tilelayer", "x": 0, "y": 0,
        "width": WIDTH, "height": HEIGHT, "opacity": 1, "visible": True,
        "offsetx": 0, "offsety": OFFSET_Y_PX, "data": data,
    }


def stage_map(stage):
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2",
        "orientation": "orthogonal", "renderorder": "right-down",
        "width": WIDTH, "height": HEIGHT, "tilewidth": 16, "tileheight": 16,
        "infinite": False, "nextlayerid": 4, "nextobjectid": 1,
        "tilesets": [{"firstgid": 1, "source": "../tiles/terrain.tsj"}],
        "layers": [
            tile_layer(1, "Ground", ground_layer(stage)),
            tile_layer(2, "Pads", pad_layer()),
            {"id": 3, "name": "Spawners", "type": "objectgroup", "x": 0, "y": 0,
             "opacity": 1, "visible": True, "draworder": "topdown", "objects": []},
        ],
    }


def main():
    out = Path(__file__).resolve().parents[2] / "content" / "stages"
    out.mkdir(parents=True, exist_ok=True)
    for stage in range(1, STAGES + 1):
        path = out / f"Stage{stage}.tmj"
        path.write_text(json.dumps(stage_map(stage), separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
