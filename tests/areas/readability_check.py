"""Every enemy, vehicle, boat, boss, turret, projectile and pickup stands out from every ground
of the eight areas: its dark outline or its light rim keeps a contrast ratio of 2.5 or more."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "playtest"))
import contrast  # noqa: E402

LEAST = 2.5


class ReadabilityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.results = contrast.measure()

    def test_every_kind_of_target_is_measured(self):
        names = set(self.results)
        for expected in ([f"enemy{n}_body" for n in range(1, 15)] + ["boat_body", "ground5_body"]
                         + [f"ground{f}_{t}_body" for f in range(1, 5) for t in range(1, 5)]
                         + [f"boss{n}_body" for n in range(1, 5)]
                         + [f"ground_boss{n}_hull" for n in range(1, 5)]
                         + ["enemy_bullet", "enemy_bullet_large", "enemy_missile",
                            "turret_stand_gun", "turret_heavy_gun", "item_0", "medal_0"]):
            self.assertIn(expected, names)

    def test_each_stands_out_from_every_ground(self):
        faint = {name: result for name, result in self.results.items() if result[0] < LEAST}
        self.assertEqual(faint, {})


if __name__ == "__main__":
    unittest.main()
