"""The terrain tileset as the map tools see it: tile ids by name, and from its terrain sets the
ground at each tile's corners and the roads leaving by its sides (content/tiles/terrain.tsj,
painted from tools/spritepaint/art/80-terrain.txt)."""

import json
from functools import lru_cache
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SIDES = "nesw"


class Tileset:
    def __init__(self, path):
        tileset = json.loads(Path(path).read_text())
        self.count = tileset["tilecount"]
        self.names, self.ids, self.feature, self.frames = {}, {}, set(), {}
        for tile in tileset.get("tiles", []):
            name = next(p["value"] for p in tile.get("properties", []) if p["name"] == "name")
            self.names[tile["id"]] = name
            self.ids[name] = tile["id"]
            if tile.get("probability", 1) == 0:
                self.feature.add(tile["id"])
            if "animation" in tile:
                self.frames[tile["id"]] = [frame["tileid"] for frame in tile["animation"]]
        sets = {s["name"]: s for s in tileset.get("wangsets", [])}
        # Tiled lists a tile's colours clockwise from the top: corners at 7, 1, 3, 5 (nw, ne, se,
        # sw), sides at 0, 2, 4, 6 (n, e, s, w); 0 is none.
        self.corners, self.roads = {}, {}
        ground = sets["ground"]
        grounds = [None] + [c["name"] for c in ground["colors"]]
        for wang in ground["wangtiles"]:
            w = wang["wangid"]
            self.corners[wang["tileid"]] = tuple(grounds[w[i]] for i in (7, 1, 3, 5))
        kinds = [None] + [c["name"] for c in sets["roads"]["colors"]]
        for wang in sets["roads"]["wangtiles"]:
            w = wang["wangid"]
            self.roads[wang["tileid"]] = tuple(kinds[w[i]] for i in (0, 2, 4, 6))
        self.materials = set(grounds[1:])
        self.road_kinds = set(kinds[1:])
        # What the generator may pick freely: plain ground by its corners, roads by kind, the
        # sides they join and the corners under them.
        self.ground_tiles, self.road_tiles = {}, {}
        for tile, corners in self.corners.items():
            if tile in self.feature:
                continue
            if tile in self.roads:
                sides = self.roads[tile]
                kind = next(k for k in sides if k)
                links = frozenset(SIDES[i] for i, k in enumerate(sides) if k)
                self.road_tiles.setdefault((kind, links, corners), []).append(tile)
            else:
                self.ground_tiles.setdefault(corners, []).append(tile)
        self.pairs = {frozenset(c) for c in self.ground_tiles if len(set(c)) == 2}

    def id(self, name):
        if name not in self.ids:
            raise ValueError(f"the terrain tileset has no tile '{name}'")
        return self.ids[name]

    def ground_of(self, tile):
        """The feature's ground: the material at all four corners."""
        return self.corners[tile][0]


@lru_cache(maxsize=None)
def terrain(path=None):
    return Tileset(path or ROOT / "content" / "tiles" / "terrain.tsj")
