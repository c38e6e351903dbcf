"""Tile ids of content/tiles/terrain.tsj that the stage maps use (ids as in the tileset)."""

# Plain fills per material: (id, weight); the first is the common one, the rest scatter.
FILLS = {
    "sea": [(0, 30), (1, 30), (2, 20), (3, 20), (4, 8), (5, 8), (10, 2), (11, 2), (12, 2), (13, 1), (14, 1), (15, 1)],
    "deep": [(6, 30), (7, 30), (8, 20), (9, 20), (10, 2), (11, 2), (12, 2)],
    "sand": [(16, 40), (17, 30), (18, 15), (19, 15)],
    "grass": [(32, 40), (33, 30), (34, 20), (35, 10)],
    "forest": [(48, 40), (49, 30), (50, 20), (51, 10)],
    "river": [(64, 40), (65, 30), (66, 20), (67, 10)],
    "desert": [(112, 60), (113, 25), (114, 10), (115, 4)],
    "snow": [(128, 40), (129, 30), (130, 20), (131, 10)],
    "rock": [(144, 40), (145, 30), (146, 20), (147, 10)],
    "cloud": [(176, 40), (177, 30), (178, 20), (179, 10)],
}

# (material that draws the join, the material it joins) -> first of its 12 edge tiles, laid out
# n, s, e, w, ne, nw, se, sw (the other along both sides), in_ne, in_nw, in_se, in_sw.
EDGES = {
    ("sand", "sea"): 20,
    ("grass", "sand"): 36,
    ("forest", "grass"): 52,
    ("grass", "river"): 68,
    ("desert", "grass"): 116,
    ("snow", "rock"): 132,
    ("rock", "grass"): 148,
    ("cloud", None): 180,
}

# Corners (nw, ne, se, sw) that show the other material -> offset from the pair's first edge tile.
EDGE_OFFSETS = {
    (1, 1, 0, 0): 0, (0, 0, 1, 1): 1, (0, 1, 1, 0): 2, (1, 0, 0, 1): 3,
    (1, 1, 1, 0): 4, (1, 1, 0, 1): 5, (0, 1, 1, 1): 6, (1, 0, 1, 1): 7,
    (0, 1, 0, 0): 8, (1, 0, 0, 0): 9, (0, 0, 1, 0): 10, (0, 0, 0, 1): 11,
}

ROAD = {
    frozenset("ns"): 80, frozenset("ew"): 81, frozenset("nsew"): 82,
    frozenset("new"): 83, frozenset("sew"): 84, frozenset("nse"): 85, frozenset("nsw"): 86,
    frozenset("ne"): 87, frozenset("nw"): 88, frozenset("se"): 89, frozenset("sw"): 90,
    frozenset("n"): 80, frozenset("s"): 80, frozenset("e"): 81, frozenset("w"): 81,
}
BRIDGE_V, BRIDGE_H = 91, 92
DIRT_V, DIRT_H = 93, 95
ZEBRA_V = 94
PAVEMENT = [(96, 40), (97, 30), (98, 20), (99, 10)]
ROOFS = [(100, 30), (101, 25), (102, 15), (103, 20), (104, 10), (105, 10)]
GARDENS = [(106, 1), (107, 1)]
STREET_V, STREET_H, STREET_CROSS, PARKING = 108, 109, 110, 111
CONCRETE = [(160, 40), (161, 30), (162, 20), (163, 10)]
CONCRETE_LINE_H, CONCRETE_LINE_V = 164, 165
HANGARS = [(166, 1), (167, 1)]
BUNKER, FENCE_H, FENCE_V, SANDBAGS, CRATES, RADAR = 168, 169, 170, 171, 172, 173
BASE_GRASS = [(174, 1), (175, 1)]
FIELDS = [196, 197, 198, 199]
DIRT = [(200, 1), (201, 1)]
PAD = [[192, 193, 194], [208, 209, 210], [224, 225, 226]]
