"""The ground as materials on tile corners, turned into the tiles made for them.

Each tile takes its look from its four corners, so two materials meet along a line drawn across
the tileset's edge tiles for that pair. A tile may only mix two materials that have edge tiles
for each other, and the generator keeps them out of a chequered (diagonal) pattern.
"""

import random

from tiles import terrain


class Corners:
    def __init__(self, width, height, material):
        self.width, self.height = width, height  # in tiles; corners are one more each way
        self.grid = [[material] * (width + 1) for _ in range(height + 1)]

    def get(self, i, j):
        return self.grid[j][i]

    def set(self, i, j, material):
        if 0 <= i <= self.width and 0 <= j <= self.height:
            self.grid[j][i] = material

    def paint(self, material, where, over=None):
        """Sets every corner (i, j), j up from the bottom, for which where(i, j) holds."""
        for j in range(self.height + 1):
            for i in range(self.width + 1):
                if (over is None or self.grid[j][i] in over) and where(i, j):
                    self.grid[j][i] = material

    def paint_cell(self, x, y, material):
        """The four corners of tile (x, y)."""
        for i, j in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)):
            self.set(i, j, material)

    def buffer(self, inner, outer, ring, reach=1):
        """Puts `ring` on corners of `outer` within `reach` of `inner`, so the two never touch."""
        near = [(i, j) for j in range(self.height + 1) for i in range(self.width + 1)
                if self.grid[j][i] in outer and self._near(i, j, inner, reach)]
        for i, j in near:
            self.grid[j][i] = ring
        return len(near)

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
        """Removes chequered tiles by widening one side of each; says how many it widened."""
        widened = 0
        for _ in range(50):
            changed = False
            for y in range(self.height):
                for x in range(self.width):
                    c = self.corners(x, y)
                    if c[0] == c[2] and c[1] == c[3] and c[0] != c[1]:
                        self._fill_saddle(x, y, c[0], c[1])
                        changed = True
                        widened += 1
            if not changed:
                break
        return widened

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
        pairs = terrain().pairs
        for ty in range(max(0, y - 1), min(self.height, y + 2)):
            for tx in range(max(0, x - 1), min(self.width, x + 2)):
                kinds = set(self.corners(tx, ty))
                if len(kinds) > 2 or (len(kinds) == 2 and frozenset(kinds) not in pairs):
                    return False
        return True

    def faults(self):
        """Every tile whose corners no tile of the tileset shows."""
        return [(x, y) for y in range(self.height) for x in range(self.width)
                if self.corners(x, y) not in terrain().ground_tiles
                and set(self.corners(x, y)) != {"empty"}]

    def check(self, place):
        for x, y in self.faults()[:1]:
            kinds = ", ".join(sorted(map(str, set(self.corners(x, y)))))
            raise ValueError(f"{place}: tile ({x}, {y} from the bottom): no tile joins {kinds}")

    def tiles(self, seed):
        """Tile ids by row, a variant for each cell that differs from the cells to its left and
        below when the tileset has one, so that no two alike stand side by side."""
        rng = random.Random(seed)
        rows = []
        for y in range(self.height):
            row = []
            for x in range(self.width):
                corners = self.corners(x, y)
                if set(corners) == {"empty"}:
                    row.append(None)
                    continue
                choices = terrain().ground_tiles[corners]
                near = {row[-1] if row else None, rows[-1][x] if rows else None}
                fresh = [t for t in choices if t not in near] or choices
                row.append(rng.choice(fresh))
            rows.append(row)
        return rows


def _rank(material):
    # Which side of a chequered tile grows: land over water, so coasts stay continuous.
    order = [None, "empty", "deep", "sea", "river", "sand", "desert", "grass", "field", "rock",
             "snow", "forest", "town", "concrete", "cloud"]
    return order.index(material)
