#pragma once

#include <cstdint>
#include <vector>

namespace spritepaint {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

// A plain RGBA picture; pixels outside it read as transparent and ignore writes.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h)) {}

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba8 get(int x, int y) const { return inside(x, y) ? pixels[index(x, y)] : Rgba8{}; }
    void set(int x, int y, Rgba8 c) {
        if (inside(x, y))
            pixels[index(x, y)] = c;
    }
    bool opaque(int x, int y) const { return get(x, y).a != 0; }
    // Draws `src` with its top-left corner at (dx, dy), alpha over what is there.
    void blit(const Image& src, int dx, int dy);

  private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};

Rgba8 blendOver(Rgba8 under, Rgba8 over);

} // namespace spritepaint
