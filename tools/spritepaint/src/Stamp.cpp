/*
 * Turns text rows into a stamp: the rows are first split into frames at the separators, then each
 * frame becomes an image.
 */
#include "Stamp.h"

#include <algorithm>
#include <stdexcept>

namespace spritepaint {

Stamp Stamp::fromRows(const std::string& name, const std::vector<std::string>& rows,
                      const Palette& palette) {
    // Starts with one open frame, so empty input or a separator at either end leaves an empty
    // frame and is rejected below.
    std::vector<std::vector<std::string>> frames(1);
    for (const std::string& row : rows) {
        if (row == "--")
            frames.emplace_back();
        else
            frames.back().push_back(row);
    }
    Stamp stamp{name, {}};
    for (const auto& frame : frames) {
        if (frame.empty())
            throw std::runtime_error("stamp '" + name + "' has an empty frame");
        // The longest row sets the width; shorter rows leave their right end unset.
        std::size_t width = 0;
        for (const auto& row : frame)
            width = std::max(width, row.size());
        Image image(static_cast<int>(width), static_cast<int>(frame.size()));
        for (std::size_t y = 0; y < frame.size(); ++y)
            for (std::size_t x = 0; x < frame[y].size(); ++x)
                image.set(static_cast<int>(x), static_cast<int>(y), palette.colour(frame[y][x]));
        // Stamp::width and Stamp::height read only the first frame, so the others must match it.
        if (!stamp.frames.empty() &&
            (image.width != stamp.width() || image.height != stamp.height()))
            throw std::runtime_error("stamp '" + name + "': every frame must be the same size");
        stamp.frames.push_back(image);
    }
    return stamp;
}

} // namespace spritepaint
