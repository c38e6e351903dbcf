#pragma once

#include "Image.h"
#include "Palette.h"
#include "Stamp.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace spritepaint {

// Which pixels of a square tile something covers, row by row.
using Mask = std::vector<std::uint8_t>;

// A ground material of the terrain tiles: a base colour, an optional pattern that runs on across
// tiles (furrows, paving, slabs), and stamps (tufts, stones, wave crests) scattered over a grid
// of spots with a little jitter, so that they spread evenly. A stamp is drawn whole or not at all,
// and never across a tile's edge, so any two tiles of the material join.
struct Material {
    struct Scatter {
        Stamp stamp;
        double weight = 1;
    };
    std::string name;
    char base = '.';
    std::string pattern; // "", rows, cobbles, slabs
    std::vector<char> patternColours;
    int spots = 0; // a side of the grid of spots
    double chance = 0;
    std::vector<Scatter> stamps;
    // Drawn over the scattered stamps on every corner of the tile grid where the material lies,
    // shared by the tiles that meet there: a dense canopy shows no tile edges.
    std::vector<Stamp> lattice;
    // Water: drawn once per frame of the terrain's animation.
    bool moving = false;

    // Paints the material where mask is set; the variant picks the stamps and their places.
    // `corners` says which of the tile's corners (nw, ne, se, sw) are of this material.
    void paint(Image& canvas, const Palette& palette, std::uint32_t variant, int frame,
               const Mask& mask, const std::array<bool, 4>& corners) const;

  private:
    void scatter(Image& canvas, std::uint32_t variant, int frame, const Mask& mask) const;

  public:
    // material NAME base C [pattern P COLOURS...] [lattice STAMP...]
    //          [stamps SPOTS CHANCE NAME:WEIGHT...] [moving]
    static Material parse(const std::vector<std::string>& words,
                          const std::map<std::string, Stamp>& stamps, const Palette& palette);
};

} // namespace spritepaint
