"""Things laid tile by tile over open grass: roads, towns, farm fields and military bases."""

from corners import pick
from tiles import (BASE_GRASS, BRIDGE_H, BRIDGE_V, BUNKER, CONCRETE, CONCRETE_LINE_H, CONCRETE_LINE_V, CRATES,
                   DIRT, DIRT_H, DIRT_V, FENCE_H, FENCE_V, FIELDS, GARDENS, HANGARS, PARKING,
                   PAVEMENT, RADAR, ROAD, ROOFS, SANDBAGS, STREET_CROSS, STREET_H, STREET_V)


class Features:
    """Tiles by cell (x, y up from the bottom); each lands only where the ground is plain grass."""

    def __init__(self, rng):
        self.rng = rng
        self.cells = {}
        self.roads = set()
        self.dirt = set()

    def road(self, cells, dirt=False):
        (self.dirt if dirt else self.roads).update(cells)

    def apply(self, ground, corners):
        for (x, y), tile in self.cells.items():
            if _inside(ground, x, y) and set(corners.corners(x, y)) == {"grass"}:
                ground[y][x] = tile
        for cells, dirt in ((self.roads, False), (self.dirt, True)):
            for x, y in cells:
                if not _inside(ground, x, y):
                    continue
                kinds = set(corners.corners(x, y))
                links = frozenset(d for d, (dx, dy) in _SIDES.items() if (x + dx, y + dy) in cells)
                vertical = links <= frozenset("ns")
                if kinds == {"river"}:
                    ground[y][x] = BRIDGE_V if vertical else BRIDGE_H
                elif kinds <= {"grass", "river"} and "grass" in kinds and links in ROAD:
                    if dirt:
                        ground[y][x] = DIRT_V if vertical else DIRT_H
                    else:
                        ground[y][x] = ROAD[links]

    def fields(self, x0, y0, x1, y1):
        """A patchwork of farm plots, each plot one crop, with a bare-earth plot here and there."""
        y = y0
        while y < y1:
            h = self.rng.randint(3, 5)
            x = x0
            while x < x1:
                w = self.rng.randint(3, 5)
                bare = self.rng.random() < 0.15
                crop = self.rng.choice(FIELDS)
                for cy in range(y, min(y + h, y1)):
                    for cx in range(x, min(x + w, x1)):
                        self.cells[(cx, cy)] = pick(self.rng, DIRT) if bare else crop
                x += w + self.rng.choice((0, 0, 1))
            y += h + self.rng.choice((0, 1))

    def town(self, x0, y0, x1, y1):
        """Blocks of houses between streets, with gardens, squares and car parks."""
        ys = _cuts(self.rng, y0, y1)
        xs = _cuts(self.rng, x0, x1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                on_x, on_y = x in xs, y in ys
                if on_x and on_y:
                    tile = STREET_CROSS
                elif on_x:
                    tile = STREET_V
                elif on_y:
                    tile = STREET_H
                else:
                    roll = self.rng.random()
                    if roll < 0.55:
                        tile = pick(self.rng, ROOFS)
                    elif roll < 0.72:
                        tile = pick(self.rng, GARDENS)
                    elif roll < 0.8:
                        tile = PARKING
                    else:
                        tile = pick(self.rng, PAVEMENT)
                self.cells[(x, y)] = tile

    def base(self, x0, y0, x1, y1):
        """A fenced compound: concrete apron with a taxi line, hangars, bunkers and stores."""
        rng = self.rng
        for y in range(y0, y1):
            for x in range(x0, x1):
                edge_x, edge_y = x in (x0, x1 - 1), y in (y0, y1 - 1)
                if edge_y:
                    tile = FENCE_H
                elif edge_x:
                    tile = FENCE_V
                else:
                    tile = pick(rng, CONCRETE)
                self.cells[(x, y)] = tile
        line = rng.randint(y0 + 2, y1 - 3)
        for x in range(x0 + 1, x1 - 1):
            self.cells[(x, line)] = CONCRETE_LINE_H
        for y in range(y0 + 1, y1 - 1):
            if y in (line - 1, line, line + 1):
                continue
            x = x0 + 1
            while x < x1 - 2:
                roll = rng.random()
                if roll < 0.25 and x + 1 < x1 - 1:
                    hangar = pick(rng, HANGARS)
                    self.cells[(x, y)] = self.cells[(x + 1, y)] = hangar
                    x += 2
                    continue
                if roll < 0.33:
                    self.cells[(x, y)] = rng.choice((BUNKER, CRATES, SANDBAGS, RADAR))
                elif roll < 0.38:
                    self.cells[(x, y)] = pick(rng, BASE_GRASS)
                x += 1


    def runway(self, x0, y0, x1, y1):
        """A concrete strip with a centre line, laid along the way the player flies."""
        middle = (x0 + x1) // 2
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.cells[(x, y)] = CONCRETE_LINE_V if x == middle else pick(self.rng, CONCRETE)


def _cuts(rng, start, end):
    cuts, at = set(), start + rng.randint(1, 3)
    while at < end - 1:
        cuts.add(at)
        at += rng.randint(3, 5)
    return cuts


def wander(rng, x, y0, y1, lo, hi, step=(10, 24)):
    """Cells of a road climbing from y0 to y1, shifting sideways now and then within lo..hi."""
    cells = []
    y = y0
    while y < y1:
        run = rng.randint(*step)
        cells += [(x, yy) for yy in range(y, min(y + run, y1))]
        y += run
        if y >= y1:
            break
        to = max(lo, min(hi, x + rng.choice((-4, -3, 3, 4))))
        cells += [(xx, y) for xx in range(min(x, to), max(x, to) + 1)]
        x = to
        y += 1
    return cells


def crossing(y, x0, x1):
    return [(x, y) for x in range(x0, x1)]


def _inside(ground, x, y):
    return 0 <= y < len(ground) and 0 <= x < len(ground[0])


_SIDES = {"n": (0, 1), "s": (0, -1), "e": (1, 0), "w": (-1, 0)}
