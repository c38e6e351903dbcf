#pragma once

#include "Image.h"
#include "Material.h"
#include "Palette.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace spritepaint {

// Corners of a tile in the order nw, ne, se, sw; sides in the order n, e, s, w.
using Corners = std::array<std::string, 4>;
using Sides = std::array<bool, 4>;

// A line of colour along the edge where two materials meet, on one material's side, from one
// distance to another (pixels); `sway` moves it that far and back over the frames (surf).
struct Band {
    std::string material;
    double from = 0;
    double to = 1;
    char colour = '.';
    bool checker = false;
    double sway = 0;
};

// How two materials meet: along a wandering line, or a straight one where the land is built
// (kerbs, quays, hedges), with bands drawn along it.
struct Blend {
    std::string a;
    std::string b;
    bool built = false;
    double rough = 1;
    int variants = 1;
    std::vector<Band> bands;
};

// A kind of road: its width and colours on land, and, where it crosses water, a bridge's deck.
struct RoadKind {
    std::string name;
    double width = 8;
    char surface = '2';
    char edge = '.';
    char marking = '.';
    char ruts = '.';
    bool verge = false;
    char deck = '.';
    char rail = '.';
};

// Paints terrain tiles: the ground of each pixel from the tile's corners, the materials over
// it, the bands along their edges and roads on top, for each frame of the animation.
class TerrainPainter {
  public:
    TerrainPainter(const Palette& palette, const std::map<std::string, Material>& materials,
                   int size, int frames)
        : palette_(palette), materials_(materials), size_(size), frames_(frames) {}

    // The material of every pixel of a tile, and how far each lies from where it changes.
    struct Ground {
        std::vector<const Material*> at;
        std::vector<double> distance;
        std::array<const Material*, 4> corners{};
    };

    const Material& material(const std::string& name) const;
    // One material over the whole tile.
    Ground fill(const std::string& name) const;
    // Two materials meeting as the blend says, corners naming which is where.
    Ground blend(const Blend& blend, const Corners& corners, int variant) const;

    bool moving(const Ground& ground) const;
    Image paint(const Ground& ground, const Blend* blend, int variant, int frame) const;
    // A road over the ground, joining the tile's sides that `links` names: straight across,
    // in a curve round a corner, or meeting in a junction.
    void paintRoad(Image& canvas, const Ground& ground, const RoadKind& kind,
                   const Sides& links) const;

  private:
    const Palette& palette_;
    const std::map<std::string, Material>& materials_;
    int size_;
    int frames_;
};

} // namespace spritepaint
