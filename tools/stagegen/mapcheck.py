"""Checks a stage map's scenery against its tileset and what is placed on it:

- every two neighbouring ground tiles agree on the ground at the corners they share, so that
  wherever two grounds meet, the edge is drawn by tiles made for that pair (no square steps but
  the built edges those tiles draw themselves);
- every side of a road tile that a road leaves by meets a road of the same kind (a bridge is
  one), a landing pad or the map's edge;
- boats are let out on water, vehicles from ahead drive down a road and those from the sides
  along one, spread-out vehicles, turrets and objects stand on dry land.

  python3 tools/stagegen/mapcheck.py [MAP.tmj...]   (default: every stage map)
"""

import json
import sys
from pathlib import Path

from needs import WATER, Needs
from tiles import ROOT, SIDES, terrain

NEIGHBOURS = {"n": (0, 1), "e": (1, 0), "s": (0, -1), "w": (-1, 0)}
OPPOSITE = {"n": "s", "s": "n", "e": "w", "w": "e"}
# The corners (nw 0, ne 1, se 2, sw 3) a side shares with its neighbour, matched in order.
SHARED = {"e": ((1, 0), (2, 3)), "n": ((0, 3), (1, 2))}


def _layer(stage_map, name):
    return next((layer for layer in stage_map.get("layers", []) if layer.get("name") == name),
                None)


def _grid(stage_map, name):
    """Local tile ids by (x, y up from the bottom), None for an empty cell."""
    layer = _layer(stage_map, name)
    if layer is None:
        return {}
    width, height = layer["width"], layer["height"]
    grid = {}
    for index, gid in enumerate(layer["data"]):
        x, row = index % width, index // width
        grid[(x, height - 1 - row)] = gid - 1 if gid else None
    return grid


def faults(stage_map, name, tileset=None):
    t = tileset or terrain()
    ground = _grid(stage_map, "Ground")
    pads = {cell for cell, tile in _grid(stage_map, "Pads").items() if tile is not None}
    found = []
    for (x, y), tile in sorted(ground.items()):
        place = f"{name}: Ground ({x}, {y} from the bottom)"
        if tile is None or tile not in t.corners:
            found.append(f"{place}: {t.names.get(tile, 'no tile')} is no ground tile")
            continue
        for side, pairs in SHARED.items():
            dx, dy = NEIGHBOURS[side]
            other = ground.get((x + dx, y + dy))
            if other not in t.corners:
                continue
            mine, theirs = t.corners[tile], t.corners[other]
            if any(mine[a] != theirs[b] for a, b in pairs):
                found.append(f"{place}: {t.names[tile]} meets {t.names[other]} to the "
                             f"{side} in a square step")
        for i, kind in enumerate(t.roads.get(tile, (None,) * 4)):
            if kind is None:
                continue
            side = SIDES[i]
            dx, dy = NEIGHBOURS[side]
            there = (x + dx, y + dy)
            if there not in ground or there in pads:
                continue
            theirs = t.roads.get(ground[there], (None,) * 4)[SIDES.index(OPPOSITE[side])]
            if theirs != kind:
                found.append(f"{place}: the {kind} leaving {side} ends in "
                             f"{t.names.get(ground[there], 'nothing')}")
    return found + placement_faults(stage_map, name, ground, t)


def placement_faults(stage_map, name, ground, t):
    layer = _layer(stage_map, "Ground")
    needs = Needs.of(stage_map, stage_map["width"], stage_map["height"],
                     layer.get("offsety", 0) / 16)
    found = []

    def road(cell):
        tile = ground.get(cell)
        return any(t.roads.get(tile, ()))

    def water_corners(cell):
        return sum(corner in WATER for corner in t.corners.get(ground.get(cell), ()))

    # A boat runs, and a turret stands, in the middle of its tile, which lies on the water (or
    # the land) or on the line between when two of the tile's corners are.
    afloat = lambda cell: water_corners(cell) >= 2
    ashore = lambda cell: water_corners(cell) <= 2

    for x0, y0, x1, y1 in needs.water:
        middle = (x0 + x1) // 2
        for y in range(y0, y1 + 1):
            if (middle, y) in ground and not afloat((middle, y)):
                found.append(f"{name}: a boat wave's water at ({middle}, {y}) is "
                             f"{t.names[ground[(middle, y)]]}")
                break
    for column, first, last in needs.lanes:
        dry = [y for y in range(first, last + 1) if (column, y) in ground and not road((column, y))]
        if dry:
            found.append(f"{name}: a vehicle lane at ({column}, {dry[0]}) is "
                         f"{t.names[ground[(column, dry[0])]]}, not a road")
    for row in needs.crossings:
        dry = [x for x in range(stage_map["width"]) if (x, row) in ground and not road((x, row))]
        if dry:
            found.append(f"{name}: vehicles from the side cross ({dry[0]}, {row}), "
                         f"{t.names[ground[(dry[0], row)]]}, not a road")
    for cell in needs.stands:
        if cell in ground and not ashore(cell):
            found.append(f"{name}: something stands in the water at {cell}")
    return found


def main():
    paths = [Path(p) for p in sys.argv[1:]] or sorted((ROOT / "content" / "stages").glob("*.tmj"))
    found = []
    for path in paths:
        found += faults(json.loads(path.read_text()), path.name)
    for line in found:
        print(line)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
