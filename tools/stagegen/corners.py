"""The ground as materials on tile corners, turned into fill and edge tiles.

Each tile takes its look from its four corners, so two materials meet along a clean line made of
the tileset's side, outer-corner and inner-corner tiles. A tile may only mix two materials that
have edge tiles for each other, and never in a chequered (diagonal) pattern.
"""

import random

from tiles import EDGE_OFFSETS, EDGES, FILLS

PAIRS = {}
for (carrier, other), first in EDGES.items():
    PAIRS[frozenset((carrier, other))] = (carrier, first)


class Corners:
    def __init__(self, width, height, material):
        self.width, self.height = width, height  # in tiles; corners are one more each way
        self.grid = [[material] * (width + 1) for _ in range(height + 1)]

    def get(self, i, j):
        return self.grid[j][i]

    def paint(self, material, where, over=None):
        """Sets every corner (i, j), j up from the bottom, for which where(i, j) holds."""
        for j in range(self.height + 1):
            for i in range(self.width + 1):
                if (over is None or self.grid[j][i] in over) and where(i, j):
                    self.grid[j][i] = material

    def buffer(self, inner, outer, ring, reach=1):
        """Puts `ring` on corners of `outer` within `reach` of `inner`, so the two never touch."""
        near = [(i, j) for j in range(self.height + 1) for i in range(self.width + 1)
                if self.grid[j][i] in outer and self._near(i, j, inner, reach)]
        for i, j in near:
            self.grid[j][i] = ring

    def _near(self, i, j, materials, reach):
        for dj in range(-reach, reach + 1):
            for di in range(-reach, reach + 1):
                ii, jj = i + di, j + dj
                if 0 <= ii <= self.width and 0 <= jj <= self.height and self.grid[jj][ii] in materials:
                    return True
        return False

    def corners(self, x, y):
        """Tile (x, y), y up from the bottom: its corners nw, ne, se, sw."""
        g = self.grid
        return g[y + 1][x], g[y + 1][x + 1], g[y][x + 1], g[y][x]

    def untangle(self):
        """Removes chequered tiles by widening one side of each."""
        for _ in range(50):
            changed = False
            for y in range(self.height):
                for x in range(self.width):
                    c = self.corners(x, y)
                    if c[0] == c[2] and c[1] == c[3] and c[0] != c[1]:
                        self._fill_saddle(x, y, c[0], c[1])
                        changed = True
            if not changed:
                break

    def _fill_saddle(self, x, y, a, b):
        # Grow whichever side leaves its neighbours joinable; land over water when both do.
        spots = ((x, y + 1), (x + 1, y + 1), (x + 1, y), (x, y))
        for keep in sorted((a, b), key=_rank, reverse=True):
            for i, j in spots:
                self.grid[j][i] = keep
            if self._joinable(x, y):
                return
        keep = max((a, b), key=_rank)
        for i, j in spots:
            self.grid[j][i] = keep

    def _joinable(self, x, y):
        for ty in range(max(0, y - 1), min(self.height, y + 2)):
            for tx in range(max(0, x - 1), min(self.width, x + 2)):
                kinds = set(self.corners(tx, ty))
                if len(kinds) > 2 or (len(kinds) == 2 and frozenset(kinds) not in PAIRS):
                    return False
        return True

    def fits(self):
        try:
            self.check("")
        except ValueError:
            return False
        return True

    def check(self, place):
        for y in range(self.height):
            for x in range(self.width):
                tile_of(self.corners(x, y), None, f"{place}: tile ({x}, {y} from the bottom)")

    def tiles(self, seed):
        rng = random.Random(seed)
        return [[tile_of(self.corners(x, y), rng, "") for x in range(self.width)]
                for y in range(self.height)]


def _rank(material):
    # Which side of a chequered tile grows: land over water, so coasts stay continuous.
    order = [None, "sea", "river", "sand", "desert", "grass", "rock", "snow", "forest", "cloud"]
    return order.index(material)


def pick(rng, weighted):
    ids = [t for t, _ in weighted]
    return rng.choices(ids, [w for _, w in weighted])[0]


def tile_of(corners, rng, place):
    """The tile id for these corner materials, or None for an empty cell."""
    kinds = set(corners)
    if len(kinds) == 1:
        material = corners[0]
        if material is None:
            return None
        return pick(rng, FILLS[material]) if rng else 0
    pair = PAIRS.get(frozenset(kinds)) if len(kinds) == 2 else None
    if pair is None:
        raise ValueError(f"{place}: no tile joins {', '.join(sorted(map(str, kinds)))}")
    carrier, first = pair
    key = tuple(int(c != carrier) for c in corners)
    if key not in EDGE_OFFSETS:
        raise ValueError(f"{place}: {carrier} and its neighbour cross diagonally")
    return first + EDGE_OFFSETS[key]
