#pragma once

#include "Image.h"
#include "Material.h"
#include "Palette.h"

#include <map>
#include <string>
#include <vector>

namespace spritepaint {

// Runs the drawing commands of one sprite or tile on its canvas. Sprites drawn earlier can be
// copied or turned into shadows, so wrecks, frames and shadows derive from their bodies.
class Painter {
  public:
    Painter(const Palette& palette, const std::map<std::string, Image>& finished,
            const std::map<std::string, Material>& materials)
        : palette_(palette), finished_(finished), materials_(materials) {}

    // Draws one command. `rows` holds the lines of a grid command.
    void run(Image& canvas, const std::vector<std::string>& words,
             const std::vector<std::string>& rows) const;

  private:
    const Image& sprite(const std::string& name) const;
    const Material& material(const std::string& name) const;
    Rgba8 colour(const std::string& word) const;
    void edge(Image& canvas, const std::vector<std::string>& w) const;

    const Palette& palette_;
    const std::map<std::string, Image>& finished_;
    const std::map<std::string, Material>& materials_;
};

} // namespace spritepaint
