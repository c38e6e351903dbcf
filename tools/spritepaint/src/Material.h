#pragma once

#include "Image.h"
#include "Palette.h"

#include <string>
#include <vector>

namespace spritepaint {

// A ground material of the terrain tiles: a base colour with speckles and an optional pattern.
// Patterns wrap at the tile's edges so neighbouring tiles join without seams.
struct Material {
    struct Speck {
        char colour;
        double density;
    };
    std::string name;
    char base = '.';
    std::vector<Speck> specks;
    std::string pattern; // "", waves, tufts, trees, dunes, cracks, rows, cobbles, puffs
    std::vector<char> patternColours;

    // Paints the material over the whole tile; `seed` picks the variant.
    Image paint(const Palette& palette, int size, std::uint32_t seed) const;
};

} // namespace spritepaint
