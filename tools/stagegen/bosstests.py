#!/usr/bin/env python3
"""Writes content/stages/bosstest1.tmj .. bosstest8.tmj, one test stage per boss.

  python3 tools/stagegen/bosstests.py

Stage N brings on the boss whose BossType value is N - 1 over the country of area N: three
small air waves after the take-off, the boss spawner with the scroll stopping for the fight
early in the climb, then a few more waves on the way to the landing. The output is the same on
every run.
"""

import json

import stagegen
from editor import BOSS_TYPES

WAVES = [(14, "Enemy1", "Point"), (20, "Enemy5", "Random"), (26, "Enemy3", "Left"),
         (120, "Enemy2", "Right"), (180, "Enemy6", "Random"), (240, "Enemy4", "Point")]
BOSS_Y = 44
SCROLL_STOP_Y = 40


def point(object_id, template, y, properties):
    return {"id": object_id, "name": "", "type": template, "point": True,
            "x": float(stagegen.WIDTH * 8), "y": float((stagegen.HEIGHT - y) * 16),
            "width": 0, "height": 0, "rotation": 0, "visible": True,
            "properties": [{"name": n, "type": t, "value": v} for n, t, v in properties]}


def spawners(boss):
    objects = [point(i + 1, "AirWave", y, [("_enemyType", "string", enemy),
                                          ("_enemyCount", "int", 3),
                                          ("_interval", "float", 0.6),
                                          ("_showPosition", "string", show)])
               for i, (y, enemy, show) in enumerate(WAVES)]
    objects.append(point(len(objects) + 1, "BossWave", BOSS_Y,
                         [("_bossType", "string", boss),
                          ("_scrollStopPositionY", "float", float(SCROLL_STOP_Y))]))
    return objects


def main():
    for index, boss in enumerate(BOSS_TYPES):
        stage = stagegen.stage_map(index + 1)
        objects = spawners(boss)
        stage["layers"][2]["objects"] = objects
        stage["nextobjectid"] = len(objects) + 1
        out = stagegen.ROOT / "content" / "stages" / f"bosstest{index + 1}.tmj"
        out.write_text(json.dumps(stage, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
