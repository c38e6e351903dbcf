#pragma once

#include "Image.h"
#include "Material.h"
#include "Palette.h"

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

struct Tileset {
    std::string name;
    int columns = 16;
    int tileSize = 16;
    std::vector<Sprite> tiles; // index = tile id; unnamed gaps are empty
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
