"""Plays the whole game headless and invincible on Hard with the autoplay bot and checks it:
every boss comes once and is destroyed, in boss-type order, the scroll stops once for each, every
air enemy type comes, the vehicles are drawn from entries 7 to 16 only and all of those come,
and the game reaches the ending."""

import json
import subprocess
import sys
import unittest

BOSSES = ["Boss1", "GroundBoss1", "Boss2", "GroundBoss2", "Boss3", "GroundBoss3", "Boss4",
          "GroundBoss4"]
VEHICLES = [f"GroundEnemy{f}_{t}" for f in range(1, 5) for t in range(1, 5)] + ["GroundEnemy5"]
BINARY = sys.argv.pop() if len(sys.argv) > 1 else "build/src/app/skyrotor"


def whole_game():
    result = subprocess.run([BINARY, "--headless", "--scene", "GameScene", "--autoplay",
                             "--invincible", "--difficulty", "hard", "--until", "EndingScene",
                             "--frames", "200000", "--events"], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    return [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]


class WholeGameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.events = whole_game()

    def named(self, name, **match):
        return [e for e in self.events
                if e["event"] == name and all(e.get(k) == v for k, v in match.items())]

    def test_it_ends_in_the_ending_after_the_eighth_tally(self):
        self.assertEqual(self.events[-1]["event"], "scene")
        self.assertEqual(self.events[-1]["name"], "EndingScene")
        self.assertEqual(len(self.named("tally")), 8)

    def test_each_area_meets_its_boss_once_and_the_scroll_waits_for_it(self):
        spawned = [e["type"] for e in self.named("boss", action="spawn")]
        destroyed = [e["type"] for e in self.named("boss", action="destroyed")]
        self.assertEqual(spawned, BOSSES)
        self.assertEqual(destroyed, BOSSES)
        area, stops = 0, {}
        for event in self.events:
            if event["event"] == "stage":
                area = event["stage"]
            elif event["event"] == "boss":
                self.assertEqual(BOSSES.index(event["type"]), area - 1, event)
            elif event["event"] == "scroll" and event["speed"] == 0 and not any(
                    e["event"] == "stage" and e["frame"] == event["frame"] for e in self.events):
                stops[area] = stops.get(area, 0) + 1
        self.assertEqual(stops, {area: 1 for area in range(1, 9)})

    def test_every_air_type_comes(self):
        types = {e["type"] for e in self.named("spawn", kind="enemy")}
        self.assertEqual(types, {f"Enemy{n}" for n in range(1, 15)})

    def test_hard_draws_vehicles_from_entries_7_to_16(self):
        drawn = {VEHICLES.index(e["type"]) for e in self.named("spawn", kind="vehicle")}
        self.assertEqual(drawn, set(range(7, 17)))

    def test_boats_both_turrets_and_every_object_come(self):
        self.assertTrue(self.named("spawn", kind="boat"))
        turrets = {e["type"] for e in self.named("spawn", kind="turret")}
        self.assertEqual(turrets, {"GroundCannon1", "GroundCannon2"})
        objects = {e["type"] for e in self.named("spawn", kind="object")}
        self.assertEqual(objects, {"Building1", "Building2", "FuelTank", "Hut"})


if __name__ == "__main__":
    unittest.main()
