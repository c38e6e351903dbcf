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
from corners import Corners
from features import WATER, Features
from needs import Needs
from noise import fractal
from tiles import terrain

WIDTH = 21  # tiles; odd, so that the centre column is centred on x = 0
HEIGHT = 307  # tiles; world y -8.5 .. 298.5
OFFSET_Y_PX = 136  # the tile layers sit 8.5 units below the map's bottom edge
PAD_ROWS_FROM_BOTTOM = (7, 297)  # rows whose centres are at world y -1 and 289
# Test stages drawn by hand whose scenery is the country of an area, kept up to date with it.
SCENERY_OF = {"airtest": 1}
CLOUDS = {1: 0.16, 2: 0.2, 3: 0.14, 4: 0.12, 5: 0.08, 6: 0.24, 7: 0.12, 8: 0.18, 9: 0.16}
ROOT = Path(__file__).resolve().parents[2]
TERRAIN = "../tiles/terrain.tsj"


def pad_cells():
    centre = WIDTH // 2
    return {(centre + dx, row + dy) for row in PAD_ROWS_FROM_BOTTOM for dx in (-1, 0, 1)
            for dy in (-1, 0, 1)}


def clear_pads(c, f):
    """Open grass round both pads, so the pads sit in a meadow; a road that ran under a pad now
    leads onto it."""
    centre = WIDTH / 2
    for row in PAD_ROWS_FROM_BOTTOM:
        near = lambda i, j, row=row: ((i - centre) / 5) ** 2 + ((j - row - 0.5) / 5) ** 2 < 1
        c.paint("grass", near)
        for cell in [cell for cell in f.cells if near(cell[0] + 0.5, cell[1] + 0.5)]:
            del f.cells[cell]
    f.pads = pad_cells()
    f.unroad(f.pads)


def ground(stage, needs):
    c = Corners(WIDTH, HEIGHT, "grass")
    f = Features(random.Random(stage * 101), WIDTH, HEIGHT)
    sections = areas.AREAS[stage]
    for paint, j0, j1, kind in sections:
        paint(c, f, stage * 10 + j0, j0, j1, needs, kind)
    kind_at = lambda row: next(kind for _, j0, j1, kind in sections if row < j1 or j1 == HEIGHT)
    enforce(c, f, needs, kind_at)
    clear_pads(c, f)
    f.lead_on()
    deepen(c, f, stage * 13)
    for _ in range(20):
        changed = areas.settle(c) + c.untangle() + f.fit_features(c) + f.fit_roads(c)
        if not changed and not c.faults():
            break
    c.check(f"Stage{stage}")
    for x, y, kind in f.road_faults(c)[:1]:
        raise ValueError(f"Stage{stage}: tile ({x}, {y} from the bottom): no {kind} tile joins "
                         f"{''.join(sorted(f.links(kind, x, y)))} over {c.corners(x, y)}")
    tiles = c.tiles(stage)
    f.apply(tiles, c)
    return tiles


def enforce(c, f, needs, kind_at):
    """Makes the ground fit what is placed on it: water under boats, dry land under turrets,
    objects and vehicles spreading out, and a road up every vehicle lane that none runs up."""
    near = lambda x0, y0, x1, y1, m: any(c.get(i, j) == m for j in range(max(0, y0 - 4),
                                                                         min(HEIGHT, y1 + 5) + 1)
                                         for i in range(max(0, x0 - 4), min(WIDTH, x1 + 5) + 1))
    for x0, y0, x1, y1 in needs.water:
        water = "sea" if near(x0, y0, x1, y1, "sea") else "river"
        # A row to spare at each end, for the shore that settles round it.
        c.paint(water, lambda i, j: x0 <= i <= x1 + 1 and y0 - 1 <= j <= y1 + 2,
                over=areas.LAND - {"sea", "river"})
    for x0, y0, x1, y1 in needs.land:
        c.paint("grass", lambda i, j: x0 <= i <= x1 + 1 and y0 <= j <= y1 + 1, over=WATER)
    # A turret beside a boat's way keeps the water the boat runs through.
    afloat = {(middle + di, y + dj) for x0, y0, x1, y1 in needs.water
              for middle in [(x0 + x1) // 2] for y in range(y0, y1 + 1)
              for di in (0, 1) for dj in (0, 1)}
    for x, y in needs.stands:
        ground = "sand" if near(x, y, x, y, "sea") else "grass"
        c.paint(ground, lambda i, j: x <= i <= x + 1 and y <= j <= y + 1
                and (i, j) not in afloat, over=WATER)
        f.kept.add((x, y))
    for column, first, last in needs.lanes:
        lane = {(column, y) for y in range(max(0, first), min(HEIGHT, last + 1))}
        if all(f.road_at(cell) for cell in lane):
            continue
        kind = kind_at(first)
        # Straight on down and up till it meets a road or leaves the map.
        down = first - 1
        while down >= 0 and f.road_at((column, down)) is None:
            down -= 1
        up = last + 1
        while up < HEIGHT and f.road_at((column, up)) is None:
            up += 1
        f.road([(column, y) for y in range(max(0, down), min(HEIGHT, up + 1))], kind)


def deepen(c, f, seed):
    """Deep water far from any shore and from the roads that bridge the sea: where the nearest
    land or bridge lies further than a reach that wanders, so deep water has rounded, uneven
    edges and no blocks."""
    bridged = {cell for cells in f.roads.values() for cell in cells}
    reach = fractal(seed, 9)
    far = 6
    # Corners that stop deep water; the sea runs on past the map's edges.
    dry = [[0 <= i <= WIDTH and 0 <= j <= HEIGHT and (c.get(i, j) not in ("sea", "deep")
                                                       or (i, j) in bridged
                                                       or (i - 1, j - 1) in bridged)
            for i in range(-far, WIDTH + far + 1)] for j in range(-far, HEIGHT + far + 1)]
    offsets = sorted((di * di + dj * dj, di, dj) for dj in range(-far, far + 1)
                     for di in range(-far, far + 1))
    for j in range(HEIGHT + 1):
        for i in range(WIDTH + 1):
            if dry[j + far][i + far]:
                continue
            want = (2.2 + 3.2 * reach(i, j)) ** 2
            if not any(dry[j + far + dj][i + far + di] for d, di, dj in offsets if d <= want):
                c.set(i, j, "deep")


def layer_data(rows):
    """Tiled's data, top row first, from rows listed bottom up (None is an empty cell)."""
    return [0 if t is None else t + 1 for row in reversed(rows) for t in row]


def pad_rows():
    rows = [[None] * WIDTH for _ in range(HEIGHT)]
    centre = WIDTH // 2
    for from_bottom in PAD_ROWS_FROM_BOTTOM:
        for dy in range(3):
            for dx in range(3):
                rows[from_bottom + 1 - dy][centre - 1 + dx] = terrain().id(f"pad_{dx}_{dy}")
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


def keep_placed(generated, existing, folder):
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
    ours = {tileset["source"] for tileset in generated["tilesets"]}
    merged["tilesets"] = generated["tilesets"] + renumbered(
        [tileset for tileset in existing.get("tilesets", []) if tileset.get("source") not in ours],
        layers, folder)
    if "properties" in existing:
        merged["properties"] = existing["properties"]
    return merged


GID = 0x1FFFFFFF  # the bits of a gid that number the tile; the top three flip it


def renumbered(tilesets, layers, folder):
    """The designer's tilesets moved past the terrain's tiles when these grew into them, and the
    placed objects' tiles with them."""
    first = terrain().count + 1
    moved = []
    for tileset in sorted(tilesets, key=lambda t: t.get("firstgid", 0)):
        old = tileset.get("firstgid", 0)
        if old >= first:
            moved.append(tileset)
            first = old + _tile_count(tileset, folder, old)
            continue
        count = _tile_count(tileset, folder, None)
        for layer in layers:
            for obj in layer.get("objects", []):
                gid = obj.get("gid", 0) & GID
                if old <= gid < old + count:
                    obj["gid"] = obj["gid"] + first - old
        moved.append(dict(tileset, firstgid=first))
        first += count
    return moved


def _tile_count(tileset, folder, otherwise):
    try:
        return json.loads((folder / tileset["source"]).read_text())["tilecount"]
    except (KeyError, OSError, ValueError):
        if otherwise is not None:
            return 1
        raise ValueError(f"tileset {tileset.get('source')!r} must move past the terrain's "
                         f"{terrain().count} tiles, and its tile count cannot be read")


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


def stage_map(stage, needs=None):
    """A fresh map of the stage; its scenery fits what `needs` says is placed on it."""
    needs = needs or Needs(WIDTH, HEIGHT, OFFSET_Y_PX / 16)
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2",
        "orientation": "orthogonal", "renderorder": "right-down",
        "width": WIDTH, "height": HEIGHT, "tilewidth": 16, "tileheight": 16,
        "infinite": False, "nextlayerid": 6, "nextobjectid": 1,
        "tilesets": [{"firstgid": 1, "source": TERRAIN}],
        "layers": [
            tile_layer(1, "Ground", ground(stage, needs)),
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
    maps = [(f"Stage{stage}", stage) for stage in sorted(areas.AREAS)]
    for name, stage in maps + list(SCENERY_OF.items()):
        path = args.out / f"{name}.tmj"
        try:
            existing = existing_map(path)
            if existing is None and name in SCENERY_OF:
                continue
            stage_json = stage_map(stage, Needs.of(existing, WIDTH, HEIGHT, OFFSET_Y_PX / 16))
        except ValueError as error:
            sys.exit(f"stagegen: {error}")
        if existing is not None:
            stage_json = keep_placed(stage_json, existing, args.out)
            editor.refresh_icons(stage_json)
        path.write_text(json.dumps(stage_json, separators=(",", ":")) + "\n")
        if args.preview:
            args.preview.mkdir(parents=True, exist_ok=True)
            preview.render(stage_json, ROOT / "content", args.preview / f"{name}.png",
                           args.preview_scale)


if __name__ == "__main__":
    main()
