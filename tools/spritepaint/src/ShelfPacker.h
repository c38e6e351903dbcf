#pragma once

#include <vector>

namespace spritepaint {

struct Placement {
    int x = 0, y = 0;
};

struct Packing {
    int width = 0, height = 0;
    std::vector<Placement> places; // in the order of the input sizes
};

// Packs rectangles row by row, tallest first, with a gap of `padding` pixels; the same sizes
// always give the same layout.
Packing packShelves(const std::vector<std::pair<int, int>>& sizes, int width, int padding);

} // namespace spritepaint
