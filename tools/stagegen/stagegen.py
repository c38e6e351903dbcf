#!/usr/bin/env python3
"""Writes the stage maps content/stages/Stage1.tmj .. Stage9.tmj.

  python3 tools/stagegen/stagegen.py [--out DIR] [--preview DIR [--preview-scale N]]

Each map is 21 x 307 tiles that the camera climbs over, from world y -8.5 (below the view at
the start) to 298.5 (above it at the stage end), with a landing pad centred at world (0, -1),
where the helicopter starts, and at (0, 289), where it lands at the stage end. Each stage paints
its own country (see areas.py), with a sparse cloud layer over it. The output is the same on
every run. Only the scenery is generated: when a map already exists, its object layers (the waves,
turrets and objects a designer placed in Tiled), its extra tilesets and its map properties are
kept as they are, each placed object showing the icon of what it now is. It also writes the Tiled project file and the spawner icons (editor.py).
--preview also writes DIR/StageN.png, the whole map with every placed spawner, turret and object
drawn as its icon and name.
"""

import argparse
import json
import random
import sys
from pathlib import Path

import areas
import editor
import preview
from clouds import cloud_layer
from corners import Corners, pick
from features import Features
from tiles import FILLS, PAD

WIDTH = 21  # tiles; odd, so that the centre column is centred on x = 0
HEIGHT = 307  # tiles; world y -8.5 .. 298.5
OFFSET_Y_PX = 136  # the tile layers sit 8.5 units below the map's bottom edge
PAD_ROWS_FROM_BOTTOM = (7, 297)  # rows whose centres are at world y -1 and 289
STAGES = 9
CLOUDS = {1: 0.16, 2: 0.2, 3: 0.14, 4: 0.12, 5: 0.08, 6: 0.24, 7: 0.12, 8: 0.18, 9: 0.16}
ROOT = Path(__file__).resolve().parents[2]


def clear_pads(c, f):
    """Open grass round both pads, so the pads sit in a meadow and no feature runs under them."""
    centre = WIDTH / 2
    for row in PAD_ROWS_FROM_BOTTOM:
        near = lambda i, j, row=row: ((i - centre) / 5) ** 2 + ((j - row - 0.5) / 5) ** 2 < 1
        c.paint("grass", near)
        for cell in [cell for cell in f.cells if near(cell[0] + 0.5, cell[1] + 0.5)]:
            del f.cells[cell]
        for cells in (f.roads, f.dirt):
            cells -= {cell for cell in cells if near(cell[0] + 0.5, cell[1] + 0.5)}


def ground(stage):
    c = Corners(WIDTH, HEIGHT, "grass")
    f = Features(random.Random(stage * 101))
    for paint, j0, j1 in areas.AREAS[stage]:
        paint(c, f, stage * 10 + j0, j0, j1)
    clear_pads(c, f)
    for _ in range(8):
        areas.settle(c)
        c.untangle()
        if c.fits():
            break
    c.check(f"Stage{stage}")
    tiles = c.tiles(stage)
    deepen(c, tiles, random.Random(stage * 7))
    f.apply(tiles, c)
    return tiles


def deepen(c, tiles, rng):
    """Darker water far from any shore."""
    for y in range(HEIGHT):
        for x in range(WIDTH):
            open_water = all(c.get(i, j) == "sea"
                             for j in range(max(0, y - 3), min(HEIGHT, y + 4) + 1)
                             for i in range(max(0, x - 3), min(WIDTH, x + 4) + 1))
            if open_water and rng.random() < 0.85:
                tiles[y][x] = pick(rng, FILLS["deep"])


def layer_data(rows):
    """Tiled's data, top row first, from rows listed bottom up (None is an empty cell)."""
    return [0 if t is None else t + 1 for row in reversed(rows) for t in row]


def pad_rows():
    rows = [[None] * WIDTH for _ in range(HEIGHT)]
    centre = WIDTH // 2
    for from_bottom in PAD_ROWS_FROM_BOTTOM:
        for dy in range(3):
            for dx in range(3):
                rows[from_bottom + 1 - dy][centre - 1 + dx] = PAD[dy][dx]
    return rows


def tile_layer(layer_id, name, rows):
    return {
        "id": layer_id, "name": name, "type": "tilelayer", "x": 0, "y": 0,
        "width": WIDTH, "height": HEIGHT, "opacity": 1, "visible": True,
        "offsetx": 0, "offsety": OFFSET_Y_PX, "data": layer_data(rows),
    }


def object_layer(layer_id, name):
    return {"id": layer_id, "name": name, "type": "objectgroup", "x": 0, "y": 0,
            "opacity": 1, "visible": True, "draworder": "topdown", "objects": []}


def keep_placed(generated, existing):
    """The generated scenery with everything a designer added to the existing map: its object
    layers (in place of the empty ones of the same name, others after the last of those), its
    tilesets beyond the terrain, its properties and its object and layer counters."""
    placed = [layer for layer in existing.get("layers", []) if layer.get("type") == "objectgroup"]
    by_name = {layer.get("name"): layer for layer in placed}
    layers, fresh, last_object = [], [], 0
    for layer in generated["layers"]:
        if layer["type"] == "objectgroup" and layer["name"] in by_name:
            layer = by_name.pop(layer["name"])
        else:
            fresh.append(len(layers))
        layers.append(layer)
        if layer["type"] == "objectgroup":
            last_object = len(layers)
    others = [layer for layer in placed if layer.get("name") in by_name]
    layers[last_object:last_object] = others
    fresh = [i + len(others) if i >= last_object else i for i in fresh]
    # Kept layers keep their ids; a generated layer whose id is taken gets a fresh one.
    kept_ids = {layer.get("id") for layer in placed}
    next_id = max([generated["nextlayerid"], existing.get("nextlayerid", 0)]
                  + [layer.get("id", 0) + 1 for layer in placed])
    for i in fresh:
        if layers[i]["id"] in kept_ids:
            layers[i] = dict(layers[i], id=next_id)
            next_id += 1
    merged = dict(generated, layers=layers, nextlayerid=next_id,
                  nextobjectid=max(generated["nextobjectid"], existing.get("nextobjectid", 1)))
    terrain = {tileset["source"] for tileset in generated["tilesets"]}
    merged["tilesets"] = generated["tilesets"] + [
        tileset for tileset in existing.get("tilesets", []) if tileset.get("source") not in terrain]
    if "properties" in existing:
        merged["properties"] = existing["properties"]
    return merged


def existing_map(path):
    if not path.exists():
        return None
    try:
        found = json.loads(path.read_text())
    except (OSError, ValueError) as error:
        raise ValueError(f"{path}: cannot keep its placed objects, not a readable map: {error}")
    if not isinstance(found, dict) or not isinstance(found.get("layers", []), list):
        raise ValueError(f"{path}: cannot keep its placed objects, not a Tiled map")
    return found


def stage_map(stage):
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2",
        "orientation": "orthogonal", "renderorder": "right-down",
        "width": WIDTH, "height": HEIGHT, "tilewidth": 16, "tileheight": 16,
        "infinite": False, "nextlayerid": 6, "nextobjectid": 1,
        "tilesets": [{"firstgid": 1, "source": "../tiles/terrain.tsj"}],
        "layers": [
            tile_layer(1, "Ground", ground(stage)),
            tile_layer(2, "Pads", pad_rows()),
            object_layer(3, "Targets"),
            object_layer(4, "Spawners"),
            tile_layer(5, "Clouds", cloud_layer(WIDTH, HEIGHT, stage * 13, CLOUDS[stage])),
        ],
    }


def main():
    parser = argparse.ArgumentParser(
        description="Writes the stage maps, keeping what is placed in them.")
    parser.add_argument("--out", type=Path, default=ROOT / "content" / "stages",
                        help="the folder of the maps (default content/stages)")
    parser.add_argument("--preview", type=Path,
                        help="also render each map with its placed objects to DIR/StageN.png")
    parser.add_argument("--preview-scale", type=int, default=1, choices=(1, 2, 4),
                        help="divide the preview's size by this (default 1)")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    editor.write(args.out, ROOT / "content")
    for stage in range(1, STAGES + 1):
        path = args.out / f"Stage{stage}.tmj"
        try:
            stage_json = stage_map(stage)
            existing = existing_map(path)
        except ValueError as error:
            sys.exit(f"stagegen: {error}")
        if existing is not None:
            stage_json = keep_placed(stage_json, existing)
            editor.refresh_icons(stage_json)
        path.write_text(json.dumps(stage_json, separators=(",", ":")) + "\n")
        if args.preview:
            args.preview.mkdir(parents=True, exist_ok=True)
            preview.render(stage_json, ROOT / "content", args.preview / f"Stage{stage}.png",
                           args.preview_scale)


if __name__ == "__main__":
    main()
