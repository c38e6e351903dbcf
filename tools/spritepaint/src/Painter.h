#pragma once

#include "Image.h"
#include "Palette.h"

#include <map>
#include <string>
#include <vector>

namespace spritepaint {

// Runs the drawing commands of one sprite or tile on its canvas. Sprites drawn earlier can be
// copied or turned into shadows, so wrecks, frames and shadows derive from their bodies.
class Painter {
  public:
    Painter(const Palette& palette, const std::map<std::string, Image>& finished)
        : palette_(palette), finished_(finished) {}

    // Draws one command. `rows` holds the lines of a grid command.
    void run(Image& canvas, const std::vector<std::string>& words,
             const std::vector<std::string>& rows) const;

  private:
    const Image& sprite(const std::string& name) const;
    Rgba8 colour(const std::string& word) const;

    const Palette& palette_;
    const std::map<std::string, Image>& finished_;
};

} // namespace spritepaint
