"""The look of each stage: a list of sections, each painting its own kind of country with a
landmark of its own, and its roads where the placed waves drive.

A section paints corner materials and features between two corner rows j0..j1 (up from the map's
bottom); settle() then puts the in-between materials wherever two that have no edge tiles for
each other would meet (sand between sea and grass, grass between forest and river, ...).
"""

import math

from features import crossing, path
from noise import fractal

LAND = {"grass", "forest", "desert", "rock", "snow", "river", "sand", "field", "town", "concrete"}


def _rows(j0, j1, fade=6):
    """How far into the section a row is, 0 at its ends to 1 after `fade` rows."""
    return lambda j: max(0.0, min(1.0, (j - j0) / fade, (j1 - j) / fade))


JOIN = 10  # the column where the roads of two sections meet, unless a lane runs across there


def join_column(needs, row):
    return next((lane[0] for lane in needs.lanes if lane[1] <= row <= lane[2]), JOIN)


def _lanes(f, needs, j0, j1):
    """The lanes a section's road runs up: its waves' (the part within the section), and the
    column where it meets the road of the section below or above."""
    lanes = [(x, max(a, j0), min(b, j1 - 1)) for x, a, b in needs.lanes if a < j1 and b >= j0]
    if j0 > 0:
        lanes.append((join_column(needs, j0), j0, j0 + 1))
    if j1 < f.height:
        lanes.append((join_column(needs, j1 - 1), j1 - 2, j1 - 1))
    return lanes


def _roads(f, rng, x, j0, j1, lo, hi, needs, kind, step=(10, 24)):
    """The section's road up through the lanes of its waves from ahead, and one across the map
    for each wave from the sides."""
    f.road(path(rng, x, j0, j1, lo, hi, _lanes(f, needs, j0, j1), step), kind)
    for row in needs.crossings_in(j0, j1):
        f.road(crossing(row, 0, f.width), kind)


def coast(c, f, seed, j0, j1, needs, kind="track"):
    """Meadows and farms with the sea coming in from one side, beaches, islets and a harbour."""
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
        f.fields(c, far, y, far + 7, y + 12)
    _roads(f, f.rng, 14 if side > 0 else 6, j0, j1, 11 if side > 0 else 4,
           17 if side > 0 else 9, needs, kind)
    harbour(c, f, (j0 + j1) // 2 + 8, side)


def harbour(c, f, y, side):
    """A quay where the town meets the sea, with wooden jetties out over the water."""
    shore = next((i for i in (range(c.width + 1) if side > 0 else range(c.width, -1, -1))
                  if c.get(i, y) != "sea"), None)
    if shore is None:
        return
    x0 = shore if side > 0 else shore - 5
    c.paint("town", lambda i, j: x0 <= i <= x0 + 5 and y <= j <= y + 6)
    quay = x0 if side > 0 else x0 + 5
    c.paint("sea", lambda i, j: (i < quay if side > 0 else i > quay) and y - 2 <= j <= y + 8)
    for row in (y + 1, y + 4):
        out = [quay - 1 - k if side > 0 else quay + k for k in range(3)]
        for k, x in enumerate(out):
            f.cells[(x, row)] = "pier_end" if k == len(out) - 1 else "pier_v"
    # Warehouses along the back, the quay itself left open.
    back = range(x0 + 3, x0 + 6) if side > 0 else range(x0, x0 + 3)
    for x in back:
        for j in range(y + 1, y + 6):
            if (j - y) % 3 != 0:
                f.cells[(x, j)] = "roof_flat_1" if (x + j) % 2 else "roof_grey"


def islands(c, f, seed, j0, j1, needs, kind="asphalt"):
    """Open sea with scattered islands, some wooded, a lighthouse on one and a causeway of
    bridges from island to island."""
    land, woods = fractal(seed, 7), fractal(seed + 1, 4)
    inland = _rows(j0, j1, 10)
    edge = fractal(seed + 2, 3)
    wobble = lambda i: 10 * edge(i, j0)  # so the shore at either end is no straight line
    c.paint("sea", lambda i, j: j0 + wobble(i) <= j < j1 - wobble(i + 30))
    c.paint("grass", lambda i, j: j0 <= j < j1 and land(i, j) * (0.4 + 0.6 * inland(j)) > 0.6)
    c.paint("forest", lambda i, j: j0 <= j < j1 and land(i, j) > 0.7 and woods(i, j) > 0.5,
            over={"grass"})
    # The lighthouse stands on a rock of its own, towards the open sea.
    lx, light_y = needs.spot([(x, j0 + (j1 - j0) * k // 12) for k in (8, 7, 9, 6, 10, 5)
                              for x in ((15, 4) if seed % 2 else (4, 15))], 2, 2)
    c.paint("grass", lambda i, j: abs(i - lx - 1) <= 3 and abs(j - light_y - 1) <= 3)
    f.picture("lighthouse", lx, light_y, 2, 2)
    for row in needs.crossings_in(j0, j1) or [j0 + (j1 - j0) // 3]:
        f.road(crossing(row, 0, f.width), kind)
        c.paint("sea", lambda i, j, row=row: abs(j - row - 0.5) < 2, over={"deep"})
    if j0 > 0 or j1 < f.height:
        # Between other country: a causeway on up, bridging the sea from island to island.
        f.road(path(f.rng, JOIN, j0, j1, JOIN, JOIN, _lanes(f, needs, j0, j1)), kind)


def woodland(c, f, seed, j0, j1, needs, kind="track"):
    """Deep forest cut by a winding river, a track with plank bridges, and a ruined castle in a
    clearing."""
    woods = fractal(seed, 8)
    phase = seed * 1.7
    boats = [r for r in needs.water if j0 <= r[1] < j1]

    def bend(j):
        # The river winds, and runs through each boat wave's stretch of water.
        for x0, y0, x1, y1 in boats:
            if y0 - 6 <= j <= y1 + 6:
                mid = (x0 + x1 + 1) / 2
                if y0 <= j <= y1:
                    return mid
                near = (y0 - j) / 6 if j < y0 else (j - y1) / 6
                return mid + (10.5 + 7.5 * math.sin(j * 2 * math.pi / 120 + phase) - mid) * near
        return 10.5 + 7.5 * math.sin(j * 2 * math.pi / 120 + phase)
    c.paint("forest", lambda i, j: j0 <= j < j1 and woods(i, j) > 0.4, over={"grass"})
    c.paint("river", lambda i, j: j0 <= j < j1 and abs(i - bend(j)) < 1.6 + 0.8 * woods(j, i))
    start = 4 + seed % 3 * 6
    track = path(f.rng, start, j0, j1, 2, 18, _lanes(f, needs, j0, j1), step=(14, 30))
    f.road(track, kind)
    for row in needs.crossings_in(j0, j1):
        f.road(crossing(row, 0, f.width), kind)
    for x, y in track:
        c.paint("grass", lambda i, j, x=x, y=y: x <= i <= x + 1 and y <= j <= y + 1,
                over={"forest"})
    # The castle's clearing, away from the river and the track.
    cy = j0 + (j1 - j0) // 2 - 20
    taken = {x for x, y in track if cy - 2 <= y <= cy + 5}
    cx = 3 if bend(cy) > 10.5 else 15
    if any(cx - 1 <= x <= cx + 3 for x in taken):
        cx = 15 if cx == 3 else 3
    c.paint("grass", lambda i, j: (i - cx - 1.5) ** 2 / 9 + (j - cy - 1.5) ** 2 / 9 < 1.4,
            over={"forest", "river"})
    f.picture("castle", cx, cy, 3, 3)


def town(c, f, seed, j0, j1, needs, kind="asphalt"):
    """Farmland on the way in, then a town round the main road, a river with bridges and a
    stadium."""
    woods = fractal(seed, 5)
    size = j1 - j0
    c.paint("forest", lambda i, j: j0 <= j < j1 and woods(i, j) > 0.72, over={"grass"})
    river = j0 + size // 2
    c.paint("river", lambda i, j: abs(j - river - 2.5 * math.sin(i / 3 + seed)) < 1.6)
    f.fields(c, 1, j0 + 4, 20, j0 + min(20, size // 6))
    f.town(c, 1, j0 + size // 6 + 2, 20, river - 5, kind, stadium=True)
    f.town(c, 2, river + 6, 19, j1 - size // 8, kind)
    for y in (j0 + size // 3,):
        f.road(crossing(y, 0, f.width), kind)
    _roads(f, f.rng, 10, j0, j1, 7, 13, needs, kind, step=(18, 34))
    for x, y in f.roads[kind]:
        c.paint("grass", lambda i, j, x=x, y=y: x <= i <= x + 1 and y <= j <= y + 1,
                over={"forest"})


def desert(c, f, seed, j0, j1, needs, kind="asphalt"):
    """Sand sea with dunes and cacti, a river valley through the middle, green ponds, a highway
    and an oasis of palms."""
    oasis, wet = fractal(seed, 6), fractal(seed + 1, 3)
    valley = j0 + (j1 - j0) // 2

    def green(i, j):
        along = abs(i - 10.5 - 6 * math.sin(j / 11 + seed)) < 3 and abs(j - valley) < 40
        return along or oasis(i, j) > 0.7
    c.paint("desert", lambda i, j: j0 <= j < j1 and not green(i, j))
    c.paint("river", lambda i, j: j0 <= j < j1 and (
        (abs(i - 10.5 - 6 * math.sin(j / 11 + seed)) < 1.2 and abs(j - valley) < 36)
        or (oasis(i, j) > 0.78 and wet(i, j) > 0.45)))
    _roads(f, f.rng, 5, j0, j1, 3, 17, needs, kind, step=(16, 30))
    # The oasis: desert round it, clear of the roads.
    oy = j0 + (j1 - j0) // 4
    roads = f.roads.get(kind, set())
    ox = min(range(1, 17), key=lambda x: (sum(1 for rx, ry in roads
                                              if x - 1 <= rx <= x + 4 and oy - 1 <= ry <= oy + 4),
                                          abs(x - 8)))
    c.paint("desert", lambda i, j: ox - 1 <= i <= ox + 5 and oy - 1 <= j <= oy + 5)
    f.picture("oasis", ox, oy, 4, 4)


def mountains(c, f, seed, j0, j1, needs, kind="asphalt"):
    """Bare rock rising to snowfields, green valleys with woods and tarns between, a road over
    the pass between the peaks and a hut beside it."""
    rise, woods, tarn = fractal(seed, 9), fractal(seed + 1, 5), fractal(seed + 2, 3)
    inland = _rows(j0, j1, 24)
    height = lambda i, j: rise(i, j) * (0.55 + 0.45 * inland(j)) + 0.15 * inland(j)
    c.paint("rock", lambda i, j: j0 <= j < j1 and height(i, j) > 0.48)
    c.paint("snow", lambda i, j: j0 <= j < j1 and height(i, j) > 0.68)
    c.paint("forest", lambda i, j: j0 <= j < j1 and height(i, j) < 0.36 and woods(i, j) > 0.5,
            over={"grass"})
    c.paint("river", lambda i, j: j0 <= j < j1 and height(i, j) < 0.3 and tarn(i, j) > 0.62,
            over={"grass"})
    # The pass: a road in hairpins up a cutting of bare rock between the snows.
    road = path(f.rng, 9, j0, j1, 4, 16, _lanes(f, needs, j0, j1), step=(6, 12))
    f.road(road, kind)
    for row in needs.crossings_in(j0, j1):
        f.road(crossing(row, 0, f.width), kind)
    for x, y in road:
        c.paint("rock", lambda i, j, x=x, y=y: abs(i - x - 0.5) <= 1.5 and abs(j - y - 0.5) <= 1.5,
                over={"snow", "river", "forest"})
    hut_y = j0 + (j1 - j0) * 3 // 5
    near = [x for x, y in road if abs(y - hut_y) <= 2]
    hut_x = (max(near) + 3) if near and max(near) < 14 else (min(near or [10]) - 5)
    c.paint("snow", lambda i, j: hut_x - 1 <= i <= hut_x + 3 and hut_y - 1 <= j <= hut_y + 3)
    f.picture("chalet", hut_x, hut_y, 2, 2)


def military(c, f, seed, j0, j1, needs, kind="asphalt"):
    """Fenced compounds either side of a supply road, a runway the player flies along and the
    row of hangars beside it."""
    woods = fractal(seed, 5)
    c.paint("forest", lambda i, j: j0 <= j < j1 and woods(i, j) > 0.62 and (i < 4 or i > 17),
            over={"grass"})
    rng = f.rng
    runway = (j0 + j1) // 2 - 30
    y = j0 + 10
    left = True
    while y < j1 - 22:
        h = rng.randint(9, 14)
        w = rng.randint(6, 7)
        x0 = 1 if left else 20 - w
        if not (y + h >= runway - 2 and y <= runway + 62):
            f.base(c, x0, y, x0 + w, y + h)
            c.paint("grass", lambda i, j, x0=x0, w=w, y=y, h=h: x0 - 1 <= i <= x0 + w + 1
                    and y - 1 <= j <= y + h + 1 and c.get(i, j) == "forest")
        y += h + rng.randint(4, 10)
        left = not left
    # The supply road runs beside the runway on its way up.
    beside = (7, runway - 1, runway + 61)
    lanes = [lane for lane in _lanes(f, needs, j0, j1) if lane[2] < runway - 3
             or lane[1] > runway + 63] + [beside]
    f.road(path(rng, 10, j0, j1, 7, 10, lanes, step=(30, 60)), kind)
    for row in needs.crossings_in(j0, j1):
        f.road(crossing(row, 0, f.width), kind)
    f.runway(c, 9, runway, 12, runway + 60)
    # The hangar row on its apron beside the runway, the tower at its end.
    c.paint("concrete", lambda i, j: 13 <= i <= 20 and runway + 8 <= j <= runway + 44)
    for k in range(4):
        f.picture("hangar", 15, runway + 10 + k * 8, 2, 2)
    f.cells[(14, runway + 42)] = "tower"


AREAS = {
    1: [(coast, 0, 307, "track")],
    2: [(islands, 0, 307, "asphalt")],
    3: [(woodland, 0, 307, "track")],
    4: [(town, 0, 307, "asphalt")],
    5: [(desert, 0, 307, "asphalt")],
    6: [(mountains, 0, 307, "asphalt")],
    7: [(military, 0, 307, "asphalt")],
    8: [(woodland, 0, 78, "asphalt"), (town, 78, 156, "asphalt"), (islands, 156, 228, "asphalt"),
        (mountains, 228, 307, "asphalt")],
    9: [(coast, 0, 307, "track")],
}


def settle(c):
    """Puts a go-between material wherever two would meet that have no edge tiles for each
    other; says how many corners it changed."""
    everything = LAND | {"sea", "deep"}
    return (c.buffer({"deep"}, everything - {"deep", "sea"}, "sea")
            + c.buffer({"snow"}, everything - {"snow", "rock"}, "rock")
            + c.buffer({"rock"}, everything - {"rock", "grass", "snow"}, "grass")
            + c.buffer({"sea"}, everything - {"sea", "deep", "sand", "town"}, "sand")
            + c.buffer({"sand"}, everything - {"sand", "sea", "grass"}, "grass")
            + c.buffer({"town"}, everything - {"town", "grass", "sea"}, "grass")
            + c.buffer({"field", "concrete"}, everything - {"field", "concrete", "grass"}, "grass")
            + c.buffer({"field"}, {"concrete"}, "grass")
            + c.buffer({"forest"}, {"desert", "river", "rock"}, "grass")
            + c.buffer({"desert"}, {"river", "rock"}, "grass")
            + c.buffer({"river"}, {"rock"}, "grass"))
