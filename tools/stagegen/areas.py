"""The look of each stage: a list of sections, each painting its own kind of country.

A section paints corner materials and features between two corner rows j0..j1 (up from the map's
bottom); settle() then puts the in-between materials wherever two that have no edge tiles for
each other would meet (sand between sea and grass, grass between forest and river, ...).
"""

import math

from features import crossing, wander
from noise import fractal

LAND = {"grass", "forest", "desert", "rock", "snow", "river", "sand"}


def _rows(j0, j1, fade=6):
    """How far into the section a row is, 0 at its ends to 1 after `fade` rows."""
    return lambda j: max(0.0, min(1.0, (j - j0) / fade, (j1 - j) / fade))


def coast(c, f, seed, j0, j1):
    """Meadows and farms with the sea coming in from the west, beaches and a few islets."""
    shore, woods, isle = fractal(seed, 14), fractal(seed + 1, 6), fractal(seed + 2, 4)
    inland = _rows(j0, j1, 20)
    side = 1 if seed % 2 else -1
    def sea(i, j):
        x = i if side > 0 else c.width - i
        depth = inland(j) * (2 + 9 * shore(0, j))
        return x < depth or (x < depth + 4 and isle(i, j) > 0.72)
    c.paint("sea", lambda i, j: j0 <= j < j1 and sea(i, j))
    c.paint("sand", lambda i, j: j0 <= j < j1 and not sea(i, j) and sea(i - 2 * side, j)
            and shore(i, j) > 0.45, over={"grass"})
    c.paint("forest", lambda i, j: j0 <= j < j1 and woods(i, j) > 0.66, over={"grass"})
    far = 13 if side > 0 else 2
    for y in range(j0 + 14, j1 - 20, 46):
        f.fields(far, y, far + 7, y + 12)
    f.road(wander(f.rng, 14 if side > 0 else 6, j0, j1, 11 if side > 0 else 4,
                  17 if side > 0 else 9), dirt=True)


def islands(c, f, seed, j0, j1):
    """Open sea with scattered islands, some wooded."""
    land, woods = fractal(seed, 7), fractal(seed + 1, 4)
    inland = _rows(j0, j1, 10)
    edge = fractal(seed + 2, 3)
    wobble = lambda i: 10 * edge(i, j0)  # so the shore at either end is no straight line
    c.paint("sea", lambda i, j: j0 + wobble(i) <= j < j1 - wobble(i + 30))
    c.paint("grass", lambda i, j: j0 <= j < j1 and land(i, j) * (0.4 + 0.6 * inland(j)) > 0.6)
    c.paint("forest", lambda i, j: j0 <= j < j1 and land(i, j) > 0.7 and woods(i, j) > 0.5,
            over={"grass"})


def woodland(c, f, seed, j0, j1):
    """Deep forest cut by a winding river, a dirt track and its bridges."""
    woods = fractal(seed, 8)
    phase = seed * 1.7
    def bend(j):
        return 10.5 + 7.5 * math.sin(j * 2 * math.pi / 120 + phase)
    c.paint("forest", lambda i, j: j0 <= j < j1 and woods(i, j) > 0.4, over={"grass"})
    c.paint("river", lambda i, j: j0 <= j < j1 and abs(i - bend(j)) < 1.6 + 0.8 * woods(j, i))
    track = wander(f.rng, 4 + seed % 3 * 6, j0, j1, 2, 18, step=(14, 30))
    f.road(track, dirt=True)
    for x, y in track:
        c.paint("grass", lambda i, j, x=x, y=y: x <= i <= x + 1 and y <= j <= y + 1,
                over={"forest"})


def town(c, f, seed, j0, j1):
    """Farmland on the way in, then a town round the main road, a river and a bridge."""
    woods = fractal(seed, 5)
    size = j1 - j0
    c.paint("forest", lambda i, j: j0 <= j < j1 and woods(i, j) > 0.72, over={"grass"})
    river = j0 + size // 2
    c.paint("river", lambda i, j: abs(j - river - 2.5 * math.sin(i / 3 + seed)) < 1.6)
    main = wander(f.rng, 10, j0, j1, 7, 13, step=(18, 34))
    f.fields(1, j0 + 4, 20, j0 + min(20, size // 6))
    f.town(1, j0 + size // 6 + 2, 20, river - 5)
    f.town(2, river + 6, 19, j1 - size // 8)
    for y in (j0 + size // 3, river + 12):
        f.road(crossing(y, 0, 21))
    f.road(main)
    for x, y in main:
        c.paint("grass", lambda i, j, x=x, y=y: x <= i <= x + 1 and y <= j <= y + 1,
                over={"forest"})


def desert(c, f, seed, j0, j1):
    """Sand sea with dunes and cacti, green oases round ponds, a river valley through the middle."""
    oasis, wet = fractal(seed, 6), fractal(seed + 1, 3)
    valley = j0 + (j1 - j0) // 2
    def green(i, j):
        along = abs(i - 10.5 - 6 * math.sin(j / 11 + seed)) < 3 and abs(j - valley) < 40
        return along or oasis(i, j) > 0.7
    c.paint("desert", lambda i, j: j0 <= j < j1 and not green(i, j))
    c.paint("river", lambda i, j: j0 <= j < j1 and (
        (abs(i - 10.5 - 6 * math.sin(j / 11 + seed)) < 1.2 and abs(j - valley) < 36)
        or (oasis(i, j) > 0.78 and wet(i, j) > 0.45)))


def mountains(c, f, seed, j0, j1):
    """Bare rock rising to snowfields, green valleys with woods and frozen-blue tarns between."""
    rise, woods, tarn = fractal(seed, 9), fractal(seed + 1, 5), fractal(seed + 2, 3)
    inland = _rows(j0, j1, 24)
    height = lambda i, j: rise(i, j) * (0.55 + 0.45 * inland(j)) + 0.15 * inland(j)
    c.paint("rock", lambda i, j: j0 <= j < j1 and height(i, j) > 0.48)
    c.paint("snow", lambda i, j: j0 <= j < j1 and height(i, j) > 0.68)
    c.paint("forest", lambda i, j: j0 <= j < j1 and height(i, j) < 0.36 and woods(i, j) > 0.5,
            over={"grass"})
    c.paint("river", lambda i, j: j0 <= j < j1 and height(i, j) < 0.3 and tarn(i, j) > 0.62,
            over={"grass"})


def military(c, f, seed, j0, j1):
    """Fenced compounds either side of a supply road, and a runway the player flies along."""
    woods = fractal(seed, 5)
    c.paint("forest", lambda i, j: j0 <= j < j1 and woods(i, j) > 0.62 and (i < 4 or i > 17),
            over={"grass"})
    rng = f.rng
    y = j0 + 10
    left = True
    while y < j1 - 22:
        h = rng.randint(9, 14)
        w = rng.randint(6, 7)
        x0 = 1 if left else 20 - w
        f.base(x0, y, x0 + w, y + h)
        c.paint("grass", lambda i, j, x0=x0, w=w, y=y, h=h: x0 - 1 <= i <= x0 + w + 1
                and y - 1 <= j <= y + h + 1, over={"forest"})
        y += h + rng.randint(4, 10)
        left = not left
    runway = (j0 + j1) // 2 - 30
    f.road(wander(rng, 10, j0, runway, 10, 10))
    f.road(wander(rng, 10, runway + 60, j1, 10, 10))
    f.runway(9, runway, 12, runway + 60)


AREAS = {
    1: [(coast, 0, 307)],
    2: [(islands, 0, 307)],
    3: [(woodland, 0, 307)],
    4: [(town, 0, 307)],
    5: [(desert, 0, 307)],
    6: [(mountains, 0, 307)],
    7: [(military, 0, 307)],
    8: [(woodland, 0, 78), (town, 78, 156), (islands, 156, 228), (mountains, 228, 307)],
    9: [(coast, 0, 307)],
}


def settle(c):
    """Puts a go-between material wherever two would meet that have no edge tiles for each other."""
    everything = LAND | {"sea"}
    c.buffer({"snow"}, everything - {"snow", "rock"}, "rock")
    c.buffer({"rock"}, everything - {"rock", "grass", "snow"}, "grass")
    c.buffer({"sea"}, everything - {"sea", "sand"}, "sand")
    c.buffer({"sand"}, everything - {"sand", "sea", "grass"}, "grass")
    c.buffer({"forest"}, {"desert", "river", "rock"}, "grass")
    c.buffer({"desert"}, {"river", "rock"}, "grass")
    c.buffer({"river"}, {"rock"}, "grass")
