#pragma once

#include "ArtBook.h"
#include "Material.h"
#include "Stamp.h"
#include "Terrain.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace spritepaint {

// The art book's statements for ground tiles: stamps, materials, whole sets of fills, edges
// between two materials and roads, and landmarks drawn across several tiles. Each tile gets
// its terrain (corners, roads) for the map tools, and a frame per step of the animation when
// water moves in it.
class TerrainBook {
  public:
    // The lines of a statement's body, and a way to draw them as sprite commands.
    struct Body {
        std::vector<std::string> lines;
        std::function<void(Image&, const std::map<std::string, double>&)> draw;
    };

    TerrainBook(const Palette& palette, std::map<std::string, Image>& drawn)
        : palette_(palette), drawn_(drawn) {}

    static bool reads(const std::string& word);
    // Whether a statement's lines up to "end" belong to it.
    static bool hasBody(const std::string& word);
    void statement(const std::vector<std::string>& words, const Body& body, Tileset& tileset);
    // A single tile standing on one ground: drawn over that ground, once per frame if it moves.
    void feature(Tileset& tileset, const std::string& name, const std::string& ground,
                 const std::function<void(Image&, int)>& drawOver);

  private:
    TerrainPainter painter(const Tileset& tileset) const;
    void add(Tileset& tileset, const std::string& name, bool moves, TileTerrain terrain,
             const std::function<Image(int)>& paint);
    void fills(Tileset& tileset, const std::vector<std::string>& w);
    void blend(Tileset& tileset, const std::vector<std::string>& w, const Body& body);
    void road(const std::vector<std::string>& w);
    void roads(Tileset& tileset, const std::vector<std::string>& w);
    void block(Tileset& tileset, const std::vector<std::string>& w, const Body& body);
    const Blend& blendOf(const std::string& pair) const;

    const Palette& palette_;
    std::map<std::string, Image>& drawn_;
    std::map<std::string, Stamp> stamps_;
    std::map<std::string, Material> materials_;
    std::map<std::string, Blend> blends_;
    std::map<std::string, RoadKind> roadKinds_;
};

} // namespace spritepaint
