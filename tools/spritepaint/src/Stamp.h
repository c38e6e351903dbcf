#pragma once

#include "Image.h"
#include "Palette.h"

#include <string>
#include <vector>

namespace spritepaint {

// A small drawn shape that a ground material scatters over its tiles (a tuft, a stone, a wave
// crest), with one picture, or one per frame of the terrain's animation.
struct Stamp {
    std::string name;
    std::vector<Image> frames;

    int width() const { return frames.front().width; }
    int height() const { return frames.front().height; }
    const Image& frame(int k) const { return frames[static_cast<std::size_t>(k) % frames.size()]; }

    // Rows of palette characters ('.' is clear); a row "--" starts the next frame.
    static Stamp fromRows(const std::string& name, const std::vector<std::string>& rows,
                          const Palette& palette);
};

} // namespace spritepaint
