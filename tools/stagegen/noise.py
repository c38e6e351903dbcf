"""Smooth seeded value noise in 0..1, for coastlines, woods and cloud banks."""

import random


class Noise:
    def __init__(self, seed, scale):
        self._base = random.Random(seed).random()
        self._scale = scale
        self._grid = {}

    def _at(self, i, j):
        if (i, j) not in self._grid:
            self._grid[(i, j)] = random.Random(hash((self._base, i, j))).random()
        return self._grid[(i, j)]

    def __call__(self, x, y):
        fx, fy = x / self._scale, y / self._scale
        i, j = int(fx // 1), int(fy // 1)
        tx, ty = _smooth(fx - i), _smooth(fy - j)
        top = _mix(self._at(i, j + 1), self._at(i + 1, j + 1), tx)
        bottom = _mix(self._at(i, j), self._at(i + 1, j), tx)
        return _mix(bottom, top, ty)


def _smooth(t):
    return t * t * (3 - 2 * t)


def _mix(a, b, t):
    return a + (b - a) * t


def fractal(seed, scale):
    """Two octaves, so that edges wander at more than one size."""
    coarse, fine = Noise(seed, scale), Noise(seed + 7919, scale / 2.5)
    return lambda x, y: 0.7 * coarse(x, y) + 0.3 * fine(x, y)
