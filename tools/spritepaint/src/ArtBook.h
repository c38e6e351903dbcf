#pragma once

#include "Image.h"
#include "Palette.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace spritepaint {

struct Sprite {
    std::string name;
    Image image;
    double pivotX = 0.5;
    double pivotY = 0.5;
};

struct Sheet {
    std::string name;
    std::vector<Sprite> sprites;
};

// What the map tools know of a terrain tile (the tileset's terrain sets): the ground at its
// corners nw, ne, se, sw and the road leaving by its sides n, e, s, w ("" for none). A feature
// (a roof, a hangar, a piece of a landmark) is placed by name, never picked to fill ground. An
// animated tile lists its frames, itself first.
struct TileTerrain {
    std::array<std::string, 4> corners;
    std::array<std::string, 4> roads;
    bool feature = false;
    std::vector<int> frames;
};

struct Tileset {
    std::string name;
    int columns = 16;
    int tileSize = 16;
    std::vector<Sprite> tiles;        // index = tile id; unnamed gaps are empty
    std::vector<TileTerrain> terrain; // index = tile id, as tiles
    // Animated tiles: how many frames, each shown this long.
    int frames = 1;
    int frameMs = 0;
    // The grounds and road kinds the tiles name, with the colour the map editor shows them in.
    std::vector<std::pair<std::string, Rgba8>> grounds;
    std::vector<std::pair<std::string, Rgba8>> roadKinds;
};

struct Glyph {
    std::string text; // one UTF-8 character
    Image image;
    int advance = 0;
};

struct Font {
    std::string name;
    int lineHeight = 8;
    std::vector<Glyph> glyphs;
};

struct AnimationState {
    std::string name;
    std::vector<std::string> frames;
    double fps = 12;
    bool loop = true;
};

struct Animation {
    std::string controller;
    std::string initial;
    std::string speedParameter;
    std::vector<AnimationState> states;
};

// Everything the art sources describe, drawn: read from the *.txt files of one folder (in name
// order) with the palette in palette.txt beside them.
struct ArtBook {
    std::vector<Sheet> sheets;
    std::vector<Tileset> tilesets;
    std::vector<Font> fonts;
    std::vector<Animation> animations;

    static ArtBook read(const std::string& folder);
};

} // namespace spritepaint
