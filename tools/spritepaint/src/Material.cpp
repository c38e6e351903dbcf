#include "Material.h"

#include "Noise.h"

#include <cmath>
#include <stdexcept>

namespace spritepaint {
namespace {

char colourAt(const std::vector<char>& colours, std::size_t i) {
    if (i >= colours.size())
        throw std::runtime_error("pattern needs " + std::to_string(i + 1) + " colours");
    return colours[i];
}

void wrapSet(Image& img, int x, int y, Rgba8 c) {
    img.set(((x % img.width) + img.width) % img.width, ((y % img.height) + img.height) % img.height,
            c);
}

void paintPattern(const Material& m, const Palette& pal, Image& img, std::uint32_t seed) {
    const int n = img.width;
    auto col = [&](std::size_t i) { return pal.colour(colourAt(m.patternColours, i)); };
    if (m.pattern == "waves") {
        for (int k = 0; k < 5; ++k) {
            int x = static_cast<int>(random01(seed, k, 1) * n);
            int y = static_cast<int>(random01(seed, k, 2) * n);
            int len = 3 + static_cast<int>(random01(seed, k, 3) * 4);
            for (int i = 0; i < len; ++i)
                wrapSet(img, x + i, y - (i == 0 || i == len - 1 ? 0 : 1), col(0));
            wrapSet(img, x + len / 2, y - 1, col(1));
        }
    } else if (m.pattern == "tufts") {
        for (int k = 0; k < 7; ++k) {
            int x = static_cast<int>(random01(seed, k, 1) * n);
            int y = static_cast<int>(random01(seed, k, 2) * n);
            wrapSet(img, x, y, col(0));
            wrapSet(img, x - 1, y - 1, col(0));
            wrapSet(img, x + 1, y - 1, col(1));
        }
    } else if (m.pattern == "trees") {
        // Canopies on a grid jittered per variant: dark rim below, light crown above.
        for (int gy = 0; gy < 3; ++gy)
            for (int gx = 0; gx < 3; ++gx) {
                int k = gy * 3 + gx;
                double cx = gx * n / 3.0 + 2.5 + random01(seed, k, 1) * 2.0 + (gy % 2) * 2.0;
                double cy = gy * n / 3.0 + 2.5 + random01(seed, k, 2) * 2.0;
                double r = 2.6 + random01(seed, k, 3) * 1.0;
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) {
                        double d = std::hypot(dx, dy);
                        if (d > r)
                            continue;
                        int px = static_cast<int>(std::floor(cx)) + dx;
                        int py = static_cast<int>(std::floor(cy)) + dy;
                        Rgba8 c = col(1);
                        if (dx + dy > r * 0.6)
                            c = col(0);
                        else if (dx + dy < -r * 0.5)
                            c = col(2);
                        wrapSet(img, px, py, c);
                    }
            }
    } else if (m.pattern == "puffs") {
        // Billows of cloud: shaded on their lower right, a bright crest on the upper left.
        for (int k = 0; k < 3; ++k) {
            int cx = static_cast<int>(random01(seed, k, 1) * n);
            int cy = static_cast<int>(random01(seed, k, 2) * n);
            double r = 4.0 + random01(seed, k, 3) * 3.0;
            for (int dy = -7; dy <= 7; ++dy)
                for (int dx = -7; dx <= 7; ++dx) {
                    double d = std::hypot(dx, dy);
                    if (d > r)
                        continue;
                    if (dx + dy > r * 0.7)
                        wrapSet(img, cx + dx, cy + dy, col(0));
                    else if (dx + dy < -r * 0.6)
                        wrapSet(img, cx + dx, cy + dy, col(1));
                }
        }
    } else if (m.pattern == "dunes") {
        double phase = random01(seed, 0, 0) * 6.28;
        for (int x = 0; x < n; ++x) {
            int y = static_cast<int>(n / 2 + 3 * std::sin(2 * 3.14159265 * x / n + phase));
            wrapSet(img, x, y, col(0));
            wrapSet(img, x, y + 1, col(1));
        }
    } else if (m.pattern == "cracks") {
        for (int k = 0; k < 3; ++k) {
            int x = static_cast<int>(random01(seed, k, 1) * n);
            int y = static_cast<int>(random01(seed, k, 2) * n);
            for (int i = 0; i < 5; ++i) {
                wrapSet(img, x, y, col(0));
                wrapSet(img, x + 1, y, col(1));
                x += random01(seed, k, 10 + i) < 0.5 ? 1 : -1;
                y += 1;
            }
        }
    } else if (m.pattern == "rows") {
        for (int x = 1; x < n; x += 4)
            for (int y = 0; y < n; ++y) {
                wrapSet(img, x, y, col(0));
                if (random01(seed, x, y) < 0.3)
                    wrapSet(img, x + 1, y, col(1));
            }
    } else if (m.pattern == "cobbles") {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (y % 4 == 3 || (x + (y / 4 % 2) * 4) % 8 == 7)
                    img.set(x, y, col(0));
    } else if (!m.pattern.empty()) {
        throw std::runtime_error("unknown pattern '" + m.pattern + "'");
    }
}

} // namespace

Image Material::paint(const Palette& palette, int size, std::uint32_t seed) const {
    Image img(size, size);
    const Rgba8 b = palette.colour(base);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgba8 c = b;
            double r = random01(seed * 7919u + 17u, x, y);
            for (const Speck& s : specks) {
                if (r < s.density) {
                    c = palette.colour(s.colour);
                    break;
                }
                r -= s.density;
            }
            img.set(x, y, c);
        }
    paintPattern(*this, palette, img, seed * 31u + 5u);
    return img;
}

} // namespace spritepaint
