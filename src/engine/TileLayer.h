#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {

struct Tileset;

// A grid of tiles drawn with its object's position at the grid's bottom-left corner, one world
// unit per 16 pixels. Row 0 of tiles is the top row, as in the map editor; -1 is no tile.
class TileLayer : public Behaviour {
  public:
    TileLayer() : Behaviour(Drawing::Tiles) {}

    const Tileset* tileset = nullptr;
    // Tiles a side at most: 256 screens of a stage, and width x height stays within an int.
    static constexpr int MaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<int> tiles;
    int order = -100;
};

} // namespace engine
