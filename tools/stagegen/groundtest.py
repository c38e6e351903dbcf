#!/usr/bin/env python3
"""Writes content/stages/groundtest.tmj, the ground forces' test stage.

  python3 tools/stagegen/groundtest.py

Farmland and a town, then open sea with islands, then a military base. Every vehicle template
comes in its own ground wave, each of the six ways a wave can come (ahead, left or right, at a
point or spread); boat waves come all six ways over the sea; both standing turret kinds and
every destroyable object stand along the way, thickest in the base at the end. Objects carry
their fields as custom properties, as the stage maps do. The output is the same on every run.
"""

import json

import areas
import stagegen
from needs import Needs

STAGE = 10  # a number of its own for the ground's seeds
VEHICLES = [f"GroundEnemy{f}_{t}" for f in range(1, 5) for t in range(1, 5)] + ["GroundEnemy5"]
APPEARANCES = [(position, kind) for position in ("Forward", "Left", "Right")
               for kind in ("Point", "Random")]
SIDE_X = {"Forward": None, "Left": -6, "Right": 6}


class Objects:
    def __init__(self):
        self.objects = []

    def add(self, template, x, y, **fields):
        properties = []
        for name, value in fields.items():
            kind = {bool: "bool", int: "int", float: "float"}.get(type(value), "string")
            properties.append({"name": name, "type": kind, "value": value})
        self.objects.append({
            "id": len(self.objects) + 1, "name": "", "type": template, "point": True,
            "x": round(x * 16 + stagegen.WIDTH * 8, 1),
            "y": round((stagegen.HEIGHT * 16 - y * 16), 1),
            "width": 0, "height": 0, "rotation": 0, "visible": True,
            **({"properties": properties} if properties else {})})

    def wave(self, template, y, appearance, x=0.0, **fields):
        position, kind = appearance
        self.add(template, SIDE_X[position] if SIDE_X[position] is not None else x, y,
                 _appearancePosition=position, _appearanceType=kind, **fields)


def forces():
    o = Objects()
    # Farmland and town: one wave per vehicle template, the six appearances in turn.
    for i, vehicle in enumerate(VEHICLES):
        position, kind = APPEARANCES[i % len(APPEARANCES)]
        o.wave("GroundWave", 14 + 6 * i, (position, kind), x=[-3.0, 0.0, 3.0][i % 3],
               _groundEnemyPrefabs=vehicle, _enemyCount=3, _interval=0.9,
               _moveSpeed=1.5 if position == "Forward" else 2.5, _randomPositionRange=3.0)
    for i, y in enumerate(range(16, 116, 12)):
        side = -1 if i % 2 else 1
        o.add(["GroundCannon1", "GroundCannon2"][i % 2], side * 4.5, y)
        o.add(["Hut", "FuelTank", "Building1", "Building2"][i % 4], -side * 5.5, y + 5)
    # The sea: boats every way.
    for i, appearance in enumerate(APPEARANCES):
        o.wave("BoatWave", 128 + 12 * i, appearance, x=[-2.0, 2.0][i % 2],
               _enemyCount=3, _interval=1.2, _moveSpeed=1.5 if appearance[0] == "Forward" else 2.0,
               _randomPositionRange=3.0)
    # The base: rows of turrets among its buildings, and mixed waves driving through.
    for row, y in enumerate(range(214, 276, 8)):
        for x in (-5.0, -1.5, 2.0, 5.5):
            o.add("GroundCannon2" if (row + int(x)) % 3 == 0 else "GroundCannon1", x + row % 2, y)
        o.add(["Building1", "Building2", "FuelTank", "Hut"][row % 4], [-3.5, 3.5][row % 2], y + 4)
        o.wave("GroundWave", y + 2, APPEARANCES[row % len(APPEARANCES)], x=0.0, _enemyCount=4,
               _interval=1.0, _moveSpeed=2.0, _randomPositionRange=4.0)
    return o.objects


def main():
    areas.AREAS[STAGE] = [(areas.town, 0, 125, "asphalt"), (areas.islands, 125, 215, "asphalt"),
                          (areas.military, 215, 307, "asphalt")]
    stagegen.CLOUDS[STAGE] = 0.08
    objects = forces()
    # The ground fits the forces: roads under the vehicles, water under the boats.
    needs = Needs.of({"layers": [{"objects": objects}]}, stagegen.WIDTH, stagegen.HEIGHT,
                     stagegen.OFFSET_Y_PX / 16)
    stage = stagegen.stage_map(STAGE, needs)
    stage["layers"][2]["name"] = "Ground forces"
    stage["layers"][2]["objects"] = objects
    stage["nextobjectid"] = len(objects) + 1
    out = stagegen.ROOT / "content" / "stages" / "groundtest.tmj"
    out.write_text(json.dumps(stage, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
