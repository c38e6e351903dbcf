"""A sparse layer of cloud banks drifting over the ground."""

from corners import Corners
from noise import fractal


def cloud_layer(width, height, seed, amount):
    """Cloud tiles by row (up from the bottom), None where the sky is clear."""
    c = Corners(width, height, "empty")
    puff = fractal(seed, 8)
    c.paint("cloud", lambda i, j: 20 < j < height - 20 and puff(i, j) > 1 - amount)
    c.untangle()
    c.check(f"clouds of seed {seed}")
    return c.tiles(seed)
