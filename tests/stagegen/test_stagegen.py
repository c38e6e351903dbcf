"""Regenerating the stage maps rewrites the scenery and keeps every placed object."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

STAGEGEN = os.environ.get("STAGEGEN", str(Path(__file__).resolve().parents[2]
                                          / "tools" / "stagegen" / "stagegen.py"))


def run(out):
    return subprocess.run([sys.executable, STAGEGEN, "--out", str(out)],
                          capture_output=True, text=True)


def layer(stage_map, name):
    return next(layer for layer in stage_map["layers"] if layer["name"] == name)


WAVE = {"id": 7, "name": "Opening", "type": "AirWave", "point": True, "x": 168, "y": 4700,
        "width": 0, "height": 0, "rotation": 0, "visible": True,
        "properties": [{"name": "_enemyType", "type": "string", "propertytype": "EnemyType",
                        "value": "Enemy3"}]}


class RegenerationTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.out = Path(self.dir.name)
        self.assertEqual(run(self.out).returncode, 0)
        self.fresh = json.loads((self.out / "Stage1.tmj").read_text())

    def tearDown(self):
        self.dir.cleanup()

    def test_placed_objects_layers_tilesets_and_properties_survive(self):
        edited = json.loads((self.out / "Stage1.tmj").read_text())
        layer(edited, "Spawners")["objects"].append(WAVE)
        edited["layers"].insert(1, {"id": 40, "name": "Notes", "type": "objectgroup",
                                    "objects": [dict(WAVE, id=8)]})
        edited["tilesets"].append({"firstgid": 5000, "source": "editor-icons.tsj"})
        edited["properties"] = [{"name": "comment", "type": "string", "value": "keep me"}]
        edited["nextobjectid"] = 9
        layer(edited, "Ground")["data"][0] = 999
        (self.out / "Stage1.tmj").write_text(json.dumps(edited))

        self.assertEqual(run(self.out).returncode, 0)
        again = json.loads((self.out / "Stage1.tmj").read_text())
        self.assertEqual(layer(again, "Spawners")["objects"], [WAVE])
        self.assertEqual(layer(again, "Notes")["objects"], [dict(WAVE, id=8)])
        self.assertEqual(again["tilesets"][1], {"firstgid": 5000, "source": "editor-icons.tsj"})
        self.assertEqual(again["properties"][0]["value"], "keep me")
        self.assertEqual(again["nextobjectid"], 9)
        # The scenery is the generator's again, and every layer id is unique.
        self.assertEqual(layer(again, "Ground")["data"], layer(self.fresh, "Ground")["data"])
        ids = [layer["id"] for layer in again["layers"]]
        self.assertEqual(len(ids), len(set(ids)))
        self.assertGreater(again["nextlayerid"], max(ids))

    def test_the_committed_editor_files_are_what_the_generator_makes(self):
        stages = Path(STAGEGEN).resolve().parents[2] / "content" / "stages"
        for name in ("skyrotor.tiled-project", "editor/spawner-icons.tsj",
                     "editor/spawner-icons.png"):
            self.assertEqual((self.out / name).read_bytes(), (stages / name).read_bytes(), name)

    def test_a_changed_wave_gets_its_new_icon_past_the_terrain_tiles(self):
        edited = json.loads((self.out / "Stage1.tmj").read_text())
        # The icons once began at gid 241, where the terrain's tiles now lie.
        edited["tilesets"].append({"firstgid": 241, "source": "editor/spawner-icons.tsj"})
        # Placed from the Enemy1 icon (gid 241), then made a wave of Enemy3 in Tiled.
        layer(edited, "Spawners")["objects"].append(dict(WAVE, gid=241))
        (self.out / "Stage1.tmj").write_text(json.dumps(edited))
        self.assertEqual(run(self.out).returncode, 0)
        again = json.loads((self.out / "Stage1.tmj").read_text())
        terrain = json.loads((Path(STAGEGEN).resolve().parents[2] / "content" / "tiles"
                              / "terrain.tsj").read_text())
        icons = again["tilesets"][1]
        self.assertEqual(icons["firstgid"], terrain["tilecount"] + 1)
        self.assertEqual(layer(again, "Spawners")["objects"][0]["gid"], icons["firstgid"] + 2)

    def test_the_committed_maps_show_the_icons_of_what_they_place(self):
        sys.path.insert(0, str(Path(STAGEGEN).parent))
        import editor
        stages = Path(STAGEGEN).resolve().parents[2] / "content" / "stages"
        for path in sorted(stages.glob("Stage*.tmj")):
            stage_map = json.loads(path.read_text())
            shown = json.loads(json.dumps(stage_map))
            editor.refresh_icons(shown)
            self.assertEqual(shown, stage_map, path.name)

    def test_the_committed_maps_are_what_the_generator_makes_of_them(self):
        stages = Path(STAGEGEN).resolve().parents[2] / "content" / "stages"
        with tempfile.TemporaryDirectory() as folder:
            copy = Path(folder)
            shutil.copytree(stages, copy, dirs_exist_ok=True)
            self.assertEqual(run(copy).returncode, 0)
            # The maps the generator writes: the areas and the test stage that follows one.
            for path in sorted(stages.glob("Stage*.tmj")) + [stages / "airtest.tmj"]:
                with self.subTest(path.name):
                    self.assertEqual((copy / path.name).read_bytes(), path.read_bytes())

    def test_an_unreadable_map_is_reported_and_left_alone(self):
        (self.out / "Stage2.tmj").write_text("{not json")
        result = run(self.out)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("Stage2.tmj", result.stderr)
        self.assertEqual(len(result.stderr.strip().splitlines()), 1)
        self.assertEqual((self.out / "Stage2.tmj").read_text(), "{not json")


if __name__ == "__main__":
    unittest.main()
