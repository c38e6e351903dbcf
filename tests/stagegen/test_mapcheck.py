"""The map check: grounds meet only through tiles made for the pair, roads lead somewhere, and
what is placed stands on the ground it needs."""

import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "stagegen"))

import mapcheck  # noqa: E402
from tiles import ROOT, terrain  # noqa: E402


def small_map(rows, pads=(), objects=()):
    """A map of tile names, rows top first; pads are (x, y up from the bottom)."""
    height, width = len(rows), len(rows[0])
    gid = lambda name: terrain().id(name) + 1 if name else 0
    pad_rows = [[0] * width for _ in range(height)]
    for x, y in pads:
        pad_rows[height - 1 - y][x] = gid("pad_1_1")
    layer = lambda name, data: {"name": name, "type": "tilelayer", "width": width,
                                "height": height, "offsety": 0,
                                "data": [g for row in data for g in row]}
    return {"width": width, "height": height, "layers": [
        layer("Ground", [[gid(name) for name in row] for row in rows]),
        layer("Pads", pad_rows),
        {"name": "Spawners", "type": "objectgroup", "objects": list(objects)}]}


def boat(x, y, height):
    """A boat wave from the left at the middle of cell (x, y up from the bottom)."""
    return {"type": "BoatWave", "point": True, "x": x * 16 + 8.0, "y": (height - y) * 16 - 8.0,
            "properties": [{"name": "_appearancePosition", "value": "Left"}]}


class MapCheckTest(unittest.TestCase):
    def test_every_committed_map_passes(self):
        for path in sorted((ROOT / "content" / "stages").glob("*.tmj")):
            with self.subTest(path.name):
                self.assertEqual(mapcheck.faults(json.loads(path.read_text()), path.name), [])

    def test_grounds_and_roads_that_do_not_join_are_found(self):
        cases = [
            ("a transition made for the pair", [["grass_0", "grass_sand_0110_0", "sand_0"]], []),
            ("grass against sand", [["grass_0", "sand_0"]], ["meets sand_0 to the e"]),
            ("an edge tile turned the wrong way",
             [["grass_0", "grass_sand_1001_0", "sand_0"]], ["to the e in a square step"] * 2),
            ("a road leaving the map at both ends",
             [["asphalt_ns_grass"], ["asphalt_ns_grass"]], []),
            ("a road that ends in the grass",
             [["grass_0"], ["asphalt_ns_grass"], ["asphalt_ns_grass"]],
             ["the asphalt leaving n ends in grass_0"]),
            ("a track running into an asphalt road",
             [["asphalt_ns_grass"], ["track_ns_grass"]],
             ["the track leaving n ends in asphalt", "the asphalt leaving s ends in track"]),
            ("a bend and a crossroads",
             [["asphalt_es_grass", "asphalt_nesw_grass", "asphalt_ew_grass"],
              ["asphalt_ns_grass", "asphalt_ns_grass", "grass_0"]], []),
            ("a bend that turns into the grass",
             [["asphalt_es_grass", "asphalt_nesw_grass", "asphalt_sw_grass"],
              ["asphalt_ns_grass", "asphalt_ns_grass", "grass_0"]],
             ["the asphalt leaving s ends in grass_0"]),
        ]
        for what, rows, expected in cases:
            with self.subTest(what):
                found = mapcheck.faults(small_map(rows), "Test")
                self.assertEqual(len(found), len(expected), found)
                for line, part in zip(found, expected):
                    self.assertIn(part, line)

    def test_a_road_may_end_on_a_landing_pad(self):
        rows = [["grass_0"], ["asphalt_ns_grass"], ["asphalt_ns_grass"]]
        self.assertEqual(mapcheck.faults(small_map(rows, pads=[(0, 2)]), "Test"), [])

    def test_boats_need_water(self):
        sea, land = [["sea_0"] * 3] * 3, [["grass_0"] * 3] * 3
        self.assertEqual(mapcheck.faults(small_map(sea, objects=[boat(1, 1, 3)]), "Test"), [])
        found = mapcheck.faults(small_map(land, objects=[boat(1, 1, 3)]), "Test")
        self.assertEqual(len(found), 1, found)
        self.assertIn("a boat wave's water at (1, 0) is grass_0", found[0])


if __name__ == "__main__":
    unittest.main()
