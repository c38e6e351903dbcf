/*
 * Places rectangles on shelves from left to right and reports positions by input index, although
 * it works in order of height.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace spritepaint {

Packing packShelves(const std::vector<std::pair<int, int>>& sizes, int width, int padding) {
    // Widens the sheet to fit the widest rectangle, so a new shelf can take any of them.
    for (const auto& [w, h] : sizes)
        width = std::max(width, w + 2 * padding);
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal heights in input order, which fixes the layout.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].second > sizes[b].second;
    });
    Packing p{width, 0, std::vector<Placement>(sizes.size())};
    int x = padding, y = padding, shelf = 0;
    for (std::size_t i : order) {
        auto [w, h] = sizes[i];
        if (x + w + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        p.places[i] = {x, y};
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    p.height = y + shelf + padding;
    return p;
}

} // namespace spritepaint
