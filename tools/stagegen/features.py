"""Things laid tile by tile over the ground: roads and streets that join up, town blocks, farm
fields, military bases and landmarks, each on the ground it is drawn for."""

from tiles import terrain

SIDES = {"n": (0, 1), "e": (1, 0), "s": (0, -1), "w": (-1, 0)}
OPPOSITE = {"n": "s", "s": "n", "e": "w", "w": "e"}
# The ground a road takes where it bends or meets another (the edge tiles only carry straight
# roads): the first of these that its corners show, else grass.
ROAD_GROUNDS = ("town", "concrete", "desert", "sand", "snow", "rock", "grass")
WATER = {"sea", "deep", "river"}


class Features:
    """Tiles by cell (x, y up from the bottom)."""

    def __init__(self, rng, width, height):
        self.rng = rng
        self.width, self.height = width, height
        self.cells = {}  # cell -> feature tile name
        self.roads = {}  # road kind -> cells
        self.kept = set()  # cells where placed objects stand: plain ground, no feature
        self.forced = set()  # cells of landmarks, which get their ground whatever lay there
        self.pads = set()

    def road(self, cells, kind):
        self.roads.setdefault(kind, set()).update(cells)

    def road_at(self, cell):
        return next((kind for kind, cells in self.roads.items() if cell in cells), None)

    def unroad(self, cells):
        for kind in self.roads:
            self.roads[kind] -= set(cells)

    def links(self, kind, x, y):
        """The sides of a road cell that its road leaves by: towards the next cells of the same
        road, and out over the map's edge or onto a landing pad where it ends."""
        cells = self.roads[kind]
        links = {d for d, (dx, dy) in SIDES.items() if (x + dx, y + dy) in cells}
        if len(links) == 1:
            onward = OPPOSITE[next(iter(links))]
            for d in [onward] + [d for d in SIDES if d != onward]:
                dx, dy = SIDES[d]
                if not self._inside(x + dx, y + dy) or (x + dx, y + dy) in self.pads:
                    links.add(d)
                    break
        return frozenset(links)

    def lead_on(self):
        """Carries every road that stops short straight on until it meets a road of its kind
        or leaves the map, so that none ends in the open."""
        for kind, cells in self.roads.items():
            for x, y in sorted(cells):
                links = self.links(kind, x, y)
                if len(links) != 1:
                    continue
                dx, dy = SIDES[OPPOSITE[next(iter(links))]]
                cx, cy = x + dx, y + dy
                while self._inside(cx, cy) and (cx, cy) not in cells and (cx, cy) not in self.pads:
                    cells.add((cx, cy))
                    cx, cy = cx + dx, cy + dy

    def _inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def road_faults(self, c):
        """Road cells that no tile shows over their ground, given their links."""
        tiles = terrain().road_tiles
        return [(x, y, kind) for kind, cells in self.roads.items() for x, y in sorted(cells)
                if (kind, self.links(kind, x, y), c.corners(x, y)) not in tiles]

    def fit_roads(self, c):
        """Gives each road cell that no tile shows a ground of its own: the road bends or meets
        another on one ground, and crosses from one to the next only straight."""
        faults = self.road_faults(c)
        for x, y, kind in faults:
            shown = set(c.corners(x, y))
            links = self.links(kind, x, y)
            for ground in [g for g in ROAD_GROUNDS if g in shown] + ["grass"]:
                if (kind, links, (ground,) * 4) in terrain().road_tiles:
                    c.paint_cell(x, y, ground)
                    break
        return len(faults)

    def feature_faults(self, c):
        t = terrain()
        return [(cell, name) for cell, name in self.cells.items()
                if cell in self.forced and cell not in self.kept and self.road_at(cell) is None
                and set(c.corners(*cell)) != {t.ground_of(t.id(name))}]

    def fit_features(self, c):
        """Gives every landmark the ground it is drawn on; other features stand only where
        their ground lies."""
        t = terrain()
        faults = self.feature_faults(c)
        for (x, y), name in faults:
            c.paint_cell(x, y, t.ground_of(t.id(name)))
        return len(faults)

    def apply(self, ground, c):
        t = terrain()
        for (x, y), name in self.cells.items():
            if self._inside(x, y) and (x, y) not in self.kept and self.road_at((x, y)) is None:
                tile = t.id(name)
                if set(c.corners(x, y)) == {t.ground_of(tile)}:
                    ground[y][x] = tile
        for kind, cells in self.roads.items():
            for x, y in sorted(cells):
                choices = t.road_tiles.get((kind, self.links(kind, x, y), c.corners(x, y)))
                if choices:
                    ground[y][x] = self.rng.choice(choices)

    def picture(self, name, x0, y0, columns, rows):
        """A landmark drawn over several tiles, its tile NAME_c_r (r from the top) at each cell."""
        for r in range(rows):
            for col in range(columns):
                cell = (x0 + col, y0 + rows - 1 - r)
                self.cells[cell] = f"{name}_{col}_{r}"
                self.forced.add(cell)

    def fields(self, c, x0, y0, x1, y1):
        """A patchwork of farm plots within a hedge, each plot one crop."""
        c.paint("field", lambda i, j: x0 <= i <= x1 and y0 <= j <= y1, over={"grass", "forest"})
        y = y0
        while y < y1:
            h = self.rng.randint(3, 5)
            x = x0
            while x < x1:
                w = self.rng.randint(3, 5)
                crop = f"crop_{self.rng.randint(0, 2)}"
                for cy in range(y, min(y + h, y1)):
                    for cx in range(x, min(x + w, x1)):
                        if self.rng.random() < 0.92:
                            self.cells[(cx, cy)] = crop
                x += w
            y += h

    def town(self, c, x0, y0, x1, y1, kind="asphalt", stadium=False):
        """Blocks of houses between streets, with gardens and car parks. The streets running
        across go on over the map's edges, so every one of them joins up."""
        c.paint("town", lambda i, j: x0 <= i <= x1 and y0 <= j <= y1)
        ys = sorted(_cuts(self.rng, y0, y1) | {y0, y1 - 1})
        xs = _cuts(self.rng, x0 + 1, x1 - 1)
        for y in ys:
            self.road([(x, y) for x in range(self.width)], kind)
        for x in xs:
            self.road([(x, y) for y in range(y0, y1)], kind)
        blocks = []
        for ya, yb in zip(ys, ys[1:]):
            edges = [x0 - 1] + sorted(xs) + [x1]
            for xa, xb in zip(edges, edges[1:]):
                if xb - xa > 1 and yb - ya > 1:
                    blocks.append((xa + 1, ya + 1, xb, yb))
        if stadium:
            self._stadium(blocks, kind)
        for y in range(y0, y1):
            for x in range(x0, x1):
                if (x, y) in self.cells or self.road_at((x, y)):
                    continue
                roll = self.rng.random()
                if roll < 0.55:
                    name = self.rng.choice(("roof_red", "roof_brown", "roof_blue", "roof_grey",
                                            "roof_flat_0", "roof_flat_1"))
                elif roll < 0.72:
                    name = f"garden_{self.rng.randint(0, 1)}"
                elif roll < 0.8:
                    name = "parking"
                else:
                    continue
                self.cells[(x, y)] = name

    def _stadium(self, blocks, kind):
        """The stadium takes the widest block, with the streets inside it taken up."""
        xa, ya, xb, yb = max(blocks, key=lambda b: ((b[2] - b[0]) * (b[3] - b[1]), b))
        # Merge it with the next block along until there is room for 4 x 3 tiles.
        while xb - xa < 4:
            xb += 1
        while yb - ya < 3:
            yb += 1
        x0, y0 = xa + (xb - xa - 4) // 2, ya + (yb - ya - 3) // 2
        inside = {(x, y) for x in range(x0, x0 + 4) for y in range(y0, y0 + 3)}
        self.unroad(inside)
        self.picture("stadium", x0, y0, 4, 3)

    def base(self, c, x0, y0, x1, y1):
        """A fenced compound: concrete apron with a taxi line, hangars, bunkers and stores."""
        rng = self.rng
        c.paint("concrete", lambda i, j: x0 <= i <= x1 and y0 <= j <= y1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                if y in (y0, y1 - 1):
                    self.cells[(x, y)] = "fence_h"
                elif x in (x0, x1 - 1):
                    self.cells[(x, y)] = "fence_v"
        line = rng.randint(y0 + 2, y1 - 3)
        for x in range(x0 + 1, x1 - 1):
            self.cells[(x, line)] = "concrete_line_h"
        for y in range(y0 + 1, y1 - 1):
            if y in (line - 1, line, line + 1):
                continue
            x = x0 + 1
            while x < x1 - 2:
                roll = rng.random()
                if roll < 0.25 and x + 1 < x1 - 1:
                    hangar = f"hangar_roof_{rng.randint(0, 1)}"
                    self.cells[(x, y)] = self.cells[(x + 1, y)] = hangar
                    x += 2
                    continue
                if roll < 0.33:
                    self.cells[(x, y)] = rng.choice(("bunker", "crates", "sandbags", "radar"))
                x += 1

    def runway(self, c, x0, y0, x1, y1):
        """A concrete strip with a centre line, laid along the way the player flies."""
        c.paint("concrete", lambda i, j: x0 <= i <= x1 and y0 <= j <= y1)
        middle = (x0 + x1) // 2
        for y in range(y0, y1):
            self.cells[(middle, y)] = "concrete_line_v"


def _cuts(rng, start, end):
    cuts, at = set(), start + rng.randint(1, 3)
    while at < end - 1:
        cuts.add(at)
        at += rng.randint(4, 6)
    return cuts


def path(rng, x, y0, y1, lo, hi, lanes=(), step=(10, 24)):
    """Cells of a road climbing from row y0 to y1, shifting sideways now and then within lo..hi,
    and running straight up each lane (x, first row, last row) on its way; lanes that overlap
    one already taken are left to another road."""
    cells, y = [], y0

    def climb(until):
        nonlocal x, y
        while y < until:
            run = rng.randint(*step)
            if y + run >= until - 1:
                cells.extend((x, yy) for yy in range(y, until))
                y = until
                return
            cells.extend((x, yy) for yy in range(y, y + run))
            y += run
            to = max(lo, min(hi, x + rng.choice((-4, -3, 3, 4))))
            cells.extend((xx, y) for xx in range(min(x, to), max(x, to) + 1))
            x, y = to, y + 1

    lanes = sorted(lanes, key=lambda lane: lane[1])
    if lanes and lanes[0][1] <= y0:
        x = lanes[0][0]
    for lx, first, last in lanes:
        if first < y or last < y0 or first >= y1:
            continue
        climb(max(y, first - 1))
        if x != lx:
            cells.extend((xx, y) for xx in range(min(x, lx), max(x, lx) + 1))
            x, y = lx, y + 1
        top = min(last + 1, y1)
        cells.extend((x, yy) for yy in range(y, top))
        y = max(y, top)
    climb(y1)
    return cells


def crossing(y, x0, x1):
    return [(x, y) for x in range(x0, x1)]
