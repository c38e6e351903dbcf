"""What the objects placed on a map need of its ground, so that the scenery fits them: vehicles
from ahead drive down a road, vehicles from the sides along one across the map, boats on water,
turrets and buildings on dry land."""

import math
from functools import lru_cache

import editor
from tiles import ROOT

WATER = {"sea", "deep", "river"}
# The spawners' templates; everything else placed on a map stands on the ground.
VEHICLES, BOATS, FLYING = "GroundWave", "BoatWave", ("AirWave", "BossWave")
# A wave from ahead wakes this far above the view's middle and lets its units out there while the
# camera climbs; they drive down the ground till they leave the bottom of the view.
WAKES, VIEW_BELOW, CLIMB = 8.125, 7.125, 1.6


def where(obj):
    """The map pixel of an object's middle, where the game puts it: Tiled places a tile object
    by its bottom-left corner and a rectangle by its top-left one."""
    x, y, w, h = (float(obj.get(k, 0)) for k in ("x", "y", "width", "height"))
    if "gid" in obj:
        return x + w / 2, y - h / 2
    if not obj.get("point") and "polygon" not in obj and "polyline" not in obj:
        return x + w / 2, y + h / 2
    return x, y


@lru_cache(maxsize=None)
def defaults(template):
    """The wave template's own field values, which a placed wave keeps unless it sets them."""
    if template not in (VEHICLES, BOATS):
        return {}
    return editor.template_defaults(ROOT / "content", template, editor.CLASSES[template][0])


def stretch(kind, props):
    """How far below and above its spawner a wave from ahead's units drive, in world units."""
    value = lambda name: props.get(name, defaults(kind).get(name, 1))
    speed, count, interval = float(value("_moveSpeed")), int(value("_enemyCount")), float(
        value("_interval"))
    released = CLIMB * interval * max(0, count - 1)
    return speed * (WAKES + VIEW_BELOW) / (speed + CLIMB), released


class Needs:
    def __init__(self, width, height, offset_rows):
        self.width, self.height, self.offset = width, height, offset_rows
        self.lanes = []  # (column, first row, last row): a road for vehicles from ahead
        self.crossings = []  # row: a road across the map for vehicles from a side
        self.water = []  # (x0, y0, x1, y1) cells: boats go there
        self.land = []  # (x0, y0, x1, y1) cells: vehicles spread there, at random
        self.stands = []  # cells where turrets and objects stand

    def cell(self, x, y):
        return math.floor(x + self.width / 2), math.floor(y + self.offset)

    @classmethod
    def of(cls, stage_map, width, height, offset_rows):
        """Reads the placed objects of a map (None: nothing placed)."""
        needs = cls(width, height, offset_rows)
        for layer in (stage_map or {}).get("layers", []):
            for obj in layer.get("objects", []):
                needs._add(obj, height)
        return needs

    def _add(self, obj, height):
        props = {p.get("name"): p.get("value") for p in obj.get("properties", [])}
        kind = obj.get("type") or obj.get("class", "")
        if kind in FLYING:
            return
        x, y = where(obj)
        x, y = x / 16 - self.width / 2, height - y / 16
        value = lambda name: props.get(name, defaults(kind).get(name))
        spread = 0.0
        if kind in (VEHICLES, BOATS) and value("_appearanceType") == "Random":
            spread = float(value("_randomPositionRange") or 0)
        side = kind in (VEHICLES, BOATS) and value("_appearancePosition") != "Forward"
        col, row = self.cell(x, y)
        if kind in (VEHICLES, BOATS):
            if side:
                first, last = self.cell(0, y - spread)[1], row
                band = (0, first - 1, self.width - 1, last + 1)
                if kind == VEHICLES:
                    self.crossings.append((first + last) // 2)
                    if spread:
                        self.land.append(band)
                else:
                    self.water.append(band)
            else:
                below, above = stretch(kind, props)
                first, last = self.cell(0, y - below)[1], self.cell(0, y + above)[1]
                reach = math.ceil(spread)
                band = (col - reach - 1, first, col + reach + 1, last)
                if kind == VEHICLES:
                    self.lanes.append((col, first, last))
                    if spread:
                        self.land.append(band)
                else:
                    self.water.append(band)
        else:
            self.stands.append((col, row))

    def clear_of(self, x0, y0, x1, y1, margin=2):
        """Whether the cells x0..x1, y0..y1, and margin more round them, are free of every need,
        so that a landmark there moves no placed unit off the ground it needs."""
        x0, y0, x1, y1 = x0 - margin, y0 - margin, x1 + margin, y1 + margin
        meets = lambda a0, b0, a1, b1: a0 <= x1 and x0 <= a1 and b0 <= y1 and y0 <= b1
        return not (any(meets(*rect) for rect in self.water + self.land)
                    or any(meets(col, first, col, last) for col, first, last in self.lanes)
                    or any(y0 <= row <= y1 for row in self.crossings)
                    or any(meets(x, y, x, y) for x, y in self.stands))

    def spot(self, places, columns, rows):
        """The first of the places (x, y) where a landmark of that size is clear of every need,
        else the first place."""
        return next((p for p in places if self.clear_of(p[0], p[1], p[0] + columns - 1,
                                                         p[1] + rows - 1)), places[0])

    def lanes_in(self, j0, j1):
        return [lane for lane in self.lanes if j0 <= lane[1] < j1]

    def crossings_in(self, j0, j1):
        return [row for row in self.crossings if j0 <= row < j1]
