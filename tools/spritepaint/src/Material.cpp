/*
 * Reads a ground material from the words of its definition and paints it into a square tile,
 * wherever the mask is set. paint() works in layers, each over the last: base colour, pattern,
 * scattered stamps, then the lattice stamps on the corners. Chance comes from hashes of the
 * material's name, the variant and the spot, so the same input gives the same tile again. parse()
 * copies the stamps it names into the material, which then no longer needs the stamp map.
 */
#include "Material.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace spritepaint {
namespace {

// Asked for only when a pixel needs the colour, so a short list shows up while painting: "rows"
// with one colour fails at its first crop pixel.
char colourAt(const std::vector<char>& colours, std::size_t i) {
    if (i >= colours.size())
        throw std::runtime_error("pattern needs " + std::to_string(i + 1) + " colours");
    return colours[i];
}

// Beyond the tile counts as covered, so shrunk() pulls back from the mask's own border but not
// from the tile's edge.
bool covered(const Mask& mask, int n, int x, int y) {
    return x < 0 || y < 0 || x >= n || y >= n || mask[static_cast<std::size_t>(y * n + x)];
}

// Where a stamp may stand: inside the mask with a pixel to spare, so that the bands drawn along
// an edge never cut one.
Mask shrunk(const Mask& mask, int n) {
    Mask inner(mask.size(), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            inner[static_cast<std::size_t>(y * n + x)] =
                covered(mask, n, x, y) && covered(mask, n, x - 1, y) &&
                covered(mask, n, x + 1, y) && covered(mask, n, x, y - 1) &&
                covered(mask, n, x, y + 1);
    return inner;
}

// The width serves as the height too, here and in the rest of the painting: canvas and mask must
// be square and of one size.
void paintPattern(const Material& m, const Palette& pal, Image& img, const Mask& mask) {
    const int n = img.width;
    auto col = [&](std::size_t i) { return pal.colour(colourAt(m.patternColours, i)); };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (!mask[static_cast<std::size_t>(y * n + x)])
                continue;
            // The patterns repeat every 4, 8 or 16 pixels from the tile's origin, so they meet
            // across edges only if the tile's side is a multiple of that; 16 suits all three.
            if (m.pattern == "rows") {
                // Furrows four pixels apart, the crop standing in every other pixel beside them.
                if (x % 4 == 1)
                    img.set(x, y, col(0));
                else if (x % 4 == 2 && y % 2 == 0)
                    img.set(x, y, col(1));
            } else if (m.pattern == "cobbles") {
                // Courses of three rows with a joint row below. Odd courses shift by four: the
                // upright joints stand at x = 7 and 15 in the first course, at 3 and 11 in the
                // next.
                if (y % 4 == 3 || (x + (y / 4 % 2) * 4) % 8 == 7)
                    img.set(x, y, col(0));
            } else if (m.pattern == "slabs") {
                // Concrete cast in slabs of eight, the rows of joints staggered.
                if (y % 8 == 7 || (x + (y / 8 % 2) * 4) % 8 == 7)
                    img.set(x, y, col(0));
            } else if (!m.pattern.empty()) {
                throw std::runtime_error("unknown pattern '" + m.pattern + "'");
            }
        }
}

} // namespace

void Material::paint(Image& canvas, const Palette& palette, std::uint32_t variant, int frame,
                     const Mask& mask, const std::array<bool, 4>& corners) const {
    const int n = canvas.width;
    const Rgba8 b = palette.colour(base);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (mask[static_cast<std::size_t>(y * n + x)])
                canvas.set(x, y, b);
    paintPattern(*this, palette, canvas, mask);
    scatter(canvas, variant, frame, mask);
    // Over the scattered stamps on each corner of the tile grid where the material lies, so
    // that the shapes across a tile's corners are whole and the same in every tile sharing them.
    static constexpr int Corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Stamp& stamp : lattice)
        for (std::size_t k = 0; k < 4; ++k) {
            if (!corners[k])
                continue;
            const Image& picture = stamp.frame(frame);
            // Centres the stamp on the corner, so part of it falls outside. For n = 16 and a stamp
            // 8 wide, the east corner gives x0 = 12 and shows its columns 0-3; the tile to the
            // east starts it at -4 and shows columns 4-7.
            const int x0 = Corner[k][0] * n - picture.width / 2;
            const int y0 = Corner[k][1] * n - picture.height / 2;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x) {
                    const int cx = x0 + x, cy = y0 + y;
                    // The inside test must come first, as it keeps the mask index in range.
                    if (canvas.inside(cx, cy) && mask[static_cast<std::size_t>(cy * n + cx)])
                        canvas.set(cx, cy, blendOver(canvas.get(cx, cy), picture.get(x, y)));
                }
        }
}

void Material::scatter(Image& canvas, std::uint32_t variant, int frame, const Mask& mask) const {
    // Also guards the code below, which divides by spots and takes the last stamp as its fallback.
    if (stamps.empty() || spots <= 0)
        return;
    const int n = canvas.width;
    const Mask room = shrunk(mask, n);
    // The frame is left out of the seed, so the stamps stay in place while the terrain moves.
    const std::uint32_t seed = hash3(nameHash(name), variant, 7);
    double total = 0;
    for (const Scatter& s : stamps)
        total += s.weight;
    const double spot = static_cast<double>(n) / spots;
    for (int sy = 0; sy < spots; ++sy)
        for (int sx = 0; sx < spots; ++sx) {
            // Numbers the spot; the last argument of random01 (1 to 5) then gives each decision
            // about it a draw of its own. Adding a decision under a new number leaves the others
            // as they are.
            const int k = sy * spots + sx;
            // The draw is below 1, so a chance of 1 fills every spot that has room and 0 fills
            // none.
            if (random01(seed, k, 1) >= chance)
                continue;
            // Walks the weights: with 3 and 1 the total is 4, and a pick of 3.2 passes the first,
            // leaving 0.2, which falls to the second. The last stamp stands in if rounding lets
            // the pick run past them all.
            double pick = random01(seed, k, 2) * total;
            const Scatter* chosen = &stamps.back();
            for (const Scatter& s : stamps) {
                if (pick < s.weight) {
                    chosen = &s;
                    break;
                }
                pick -= s.weight;
            }
            const Stamp& stamp = chosen->stamp;
            const auto place = [&](int along, int size, double r) {
                // Up to half a spot past its own, so that the stamps fall in no rows.
                const double lo = (along - 0.5) * spot, hi = (along + 1.5) * spot - size;
                // For n = 16, 4 spots, along = 1 and size 3: lo = 2, hi = 7, so r = 0.5 gives 4.5,
                // rounded to 5.
                const int at = static_cast<int>(std::lround(lo + (hi - lo) * r));
                // The first and last spots reach past the tile, so this brings the stamp back in.
                // It needs size <= n, since clamp wants its bounds in order.
                return std::clamp(at, 0, n - size);
            };
            const int x0 = place(sx, stamp.width(), random01(seed, k, 3));
            const int y0 = place(sy, stamp.height(), random01(seed, k, 4));
            // Tests every frame, not just the one drawn, so a stamp can't vanish in mid animation.
            // Transparent pixels may lie outside the room.
            bool fits = true;
            for (const Image& f : stamp.frames)
                for (int y = 0; y < f.height; ++y)
                    for (int x = 0; x < f.width; ++x)
                        fits = fits && (!f.opaque(x, y) ||
                                        room[static_cast<std::size_t>((y0 + y) * n + x0 + x)]);
            if (!fits)
                continue;
            // Each stamp keeps its own phase, so that glints come and go at different times.
            const int phase = static_cast<int>(random01(seed, k, 5) * 16);
            canvas.blit(stamp.frame(frame + phase), x0, y0);
        }
}

Material Material::parse(const std::vector<std::string>& w,
                         const std::map<std::string, Stamp>& stamps, const Palette& palette) {
    Material m;
    m.name = w.at(1);
    // These words end the open-ended lists below, so no stamp can be listed under one of them.
    const auto keyword = [](const std::string& word) {
        return word == "base" || word == "pattern" || word == "stamps" || word == "lattice" ||
               word == "moving";
    };
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "base") {
            m.base = w.at(++i)[0];
        } else if (w[i] == "pattern") {
            m.pattern = w.at(++i);
            // Looks one word ahead and stops with i on the last word used, so that the outer
            // loop's step lands on the keyword.
            while (i + 1 < w.size() && !keyword(w[i + 1]))
                m.patternColours.push_back(w[++i][0]);
        } else if (w[i] == "stamps") {
            // "stamps 4 0.5 tuft:3 stone" gives a 4 by 4 grid, half of its spots tried, with tuft
            // at weight 3 and stone at the default 1.
            m.spots = std::stoi(w.at(i + 1));
            m.chance = std::stod(w.at(i + 2));
            i += 2;
            while (i + 1 < w.size() && !keyword(w[i + 1])) {
                const std::string& entry = w[++i];
                const auto colon = entry.find(':');
                const std::string name = entry.substr(0, colon);
                auto it = stamps.find(name);
                if (it == stamps.end())
                    throw std::runtime_error("no stamp '" + name + "'");
                m.stamps.push_back({it->second, colon == std::string::npos
                                                    ? 1.0
                                                    : std::stod(entry.substr(colon + 1))});
            }
        } else if (w[i] == "lattice") {
            while (i + 1 < w.size() && !keyword(w[i + 1])) {
                auto it = stamps.find(w[++i]);
                if (it == stamps.end())
                    throw std::runtime_error("no stamp '" + w[i] + "'");
                m.lattice.push_back(it->second);
            }
        } else if (w[i] == "moving") {
            m.moving = true;
        } else {
            throw std::runtime_error("unknown material word '" + w[i] + "'");
        }
    }
    palette.colour(m.base);
    return m;
}

} // namespace spritepaint
