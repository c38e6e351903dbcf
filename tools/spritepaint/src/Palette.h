#pragma once

#include "Image.h"

#include <array>
#include <string>

namespace spritepaint {

// The one palette of the game: each colour is a printable character, with the characters of its
// lighter and darker neighbours in its ramp (used by shading and by wrecks).
class Palette {
  public:
    static Palette load(const std::string& path);

    bool has(char c) const { return entries_[index(c)].defined; }
    Rgba8 colour(char c) const;
    char lighter(char c) const { return entries_[index(c)].light; }
    char darker(char c) const { return entries_[index(c)].dark; }
    // The character of an exact palette colour, or 0 if the colour is not in the palette.
    char find(Rgba8 colour) const;

  private:
    struct Entry {
        bool defined = false;
        Rgba8 colour;
        char light = 0;
        char dark = 0;
    };
    static std::size_t index(char c) { return static_cast<unsigned char>(c); }
    std::array<Entry, 256> entries_{};
};

} // namespace spritepaint
