/*
 * Builds square ground tiles in stages. fill or blend first makes a Ground, which holds each
 * pixel's material and its distance from the border between materials. paint then lets each
 * material draw its own pixels and lays the blend's coloured bands along the border by that
 * distance. paintRoad comes last, on the painted canvas, and uses the same Ground to choose
 * between road and bridge. Materials are compared by address, so a Ground must come from the
 * painter that uses it.
 */
#include "Terrain.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace spritepaint {
namespace {

constexpr double Pi = 3.14159265358979;
// Stands for no border in reach; it lies beyond the end of any finite band.
constexpr double Far = std::numeric_limits<double>::infinity();

// Where a wandering edge runs, as a value that is 0 on material a's corners and 1 on b's, and
// crosses 0.5 on the edge. The corners are blended smoothly; waves with whole periods per tile
// bend the edge alike on every tile's border, so neighbours join, and a bump that is zero on the
// border gives each variant its own inside.
double wandering(const std::array<double, 4>& c, double x, double y, int n, std::uint32_t seed,
                 int variant, double rough) {
    // Position in the tile from 0 to 1. The corner values run nw, ne, se, sw.
    const double u = x / n, v = y / n;
    const double f =
        (1 - u) * (1 - v) * c[0] + u * (1 - v) * c[1] + u * v * c[2] + (1 - u) * v * c[3];
    static constexpr int Waves[3][2] = {{1, 1}, {2, -1}, {1, 3}};
    double border = 0, inside = 0;
    for (int k = 0; k < 3; ++k) {
        // This phase ignores the variant, so all variants of a blend share the same border; the
        // inner phase below includes it.
        const double phase = random01(seed, k, 1) * 2 * Pi;
        border += std::sin(2 * Pi * (Waves[k][0] * u + Waves[k][1] * v) + phase);
        const double inner = random01(seed, k, 10 + variant) * 2 * Pi;
        inside += std::sin(2 * Pi * ((k + 1) * u + (2 - k) * v) + inner);
    }
    // Zero on all four borders and 1 in the middle of the tile.
    const double bump = std::sin(Pi * u) * std::sin(Pi * v);
    // At rough = 1 the waves shift the value by at most 3 * 0.045 + 3 * 0.07 = 0.345. That is
    // short of 0.5, so a tile with four equal corners stays all one material.
    return f + rough * (0.045 * border + 0.07 * bump * inside);
}

// The distance to the nearest corner line of a built edge: tiles split into quarters along
// their middles, each quarter its corner's material, so edges are straight and corners square.
double builtDistance(const std::array<int, 4>& side, int qx, int qy, double dx, double dy) {
    // Quarters: nw 0, ne 1, se 2, sw 3.
    const auto quarter = [](int x, int y) { return y == 0 ? (x == 0 ? 0 : 1) : (x == 0 ? 3 : 2); };
    // A neighbouring quarter matters only if its material differs from this one; with no
    // difference the result stays infinite.
    const int here = side[quarter(qx, qy)];
    const bool across = side[quarter(1 - qx, qy)] != here;
    const bool above = side[quarter(qx, 1 - qy)] != here;
    const bool diagonal = side[quarter(1 - qx, 1 - qy)] != here;
    double d = Far;
    if (across)
        d = std::min(d, dx);
    if (above)
        d = std::min(d, dy);
    // If only the opposite quarter differs, its nearest point is the tile's centre. Taking the
    // larger offset keeps the corner square: dx = 3 and dy = 5 give 5.
    if (diagonal && !across && !above)
        d = std::max(dx, dy);
    return d;
}

} // namespace

const Material& TerrainPainter::material(const std::string& name) const {
    auto it = materials_.find(name);
    if (it == materials_.end())
        throw std::runtime_error("no material '" + name + "'");
    return it->second;
}

// A single material has no border, so every distance is infinite.
TerrainPainter::Ground TerrainPainter::fill(const std::string& name) const {
    const auto count = static_cast<std::size_t>(size_ * size_);
    const Material* m = &material(name);
    return {std::vector<const Material*>(count, m), std::vector<double>(count, Far), {m, m, m, m}};
}

TerrainPainter::Ground TerrainPainter::blend(const Blend& blend, const Corners& corners,
                                             int variant) const {
    const Material& a = material(blend.a);
    const Material& b = material(blend.b);
    std::array<double, 4> c{};
    std::array<int, 4> side{};
    for (std::size_t i = 0; i < 4; ++i) {
        if (corners[i] != blend.a && corners[i] != blend.b)
            throw std::runtime_error("corner '" + corners[i] + "' is neither " + blend.a + " nor " +
                                     blend.b);
        // The same choice is kept as 0 or 1 twice, as an integer for built edges and as a number
        // to interpolate for wandering ones.
        side[i] = corners[i] == blend.b;
        c[i] = side[i];
    }
    Ground g;
    for (std::size_t i = 0; i < 4; ++i)
        g.corners[i] = side[i] ? &b : &a;
    const int n = size_;
    // Seeded by the pair of names in their order, so all tiles of one blend share the border waves
    // and fit together.
    const std::uint32_t seed = nameHash(blend.a + "/" + blend.b);
    g.at.resize(static_cast<std::size_t>(n * n));
    g.distance.resize(g.at.size());
    const auto field = [&](double x, double y) {
        return wandering(c, x, y, n, seed, variant, blend.rough);
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * n + x);
            const double px = x + 0.5, py = y + 0.5;
            bool isB = false;
            double d = Far;
            if (blend.built) {
                const int qx = px < n / 2.0 ? 0 : 1, qy = py < n / 2.0 ? 0 : 1;
                static constexpr int Quarter[2][2] = {{0, 1}, {3, 2}};
                isB = side[static_cast<std::size_t>(Quarter[qy][qx])] != 0;
                // The half pixel taken off gives the pixels touching the middle line distance 0.
                // With n = 16, pixel 7 has its centre at 7.5 and gets 0, and pixel 5 gets 2.
                d = builtDistance(side, qx, qy, std::fabs(px - n / 2.0) - 0.5,
                                  std::fabs(py - n / 2.0) - 0.5);
            } else {
                const double value = field(px, py);
                isB = value > 0.5;
                const double gx = field(px + 0.5, py) - field(px - 0.5, py);
                const double gy = field(px, py + 0.5) - field(px, py - 0.5);
                // Dividing by the local slope turns the field's value into pixels: 0.6 with a
                // slope of 0.05 per pixel is about 2 pixels from the edge. The lower limit
                // prevents a division by zero where the field is flat.
                d = std::fabs(value - 0.5) / std::max(std::hypot(gx, gy), 1e-4);
            }
            g.at[i] = isB ? &b : &a;
            g.distance[i] = d;
        }
    return g;
}

// One pixel of a moving material is enough.
bool TerrainPainter::moving(const Ground& ground) const {
    return std::any_of(ground.at.begin(), ground.at.end(),
                       [](const Material* m) { return m->moving; });
}

Image TerrainPainter::paint(const Ground& ground, const Blend* blend, int variant,
                            int frame) const {
    const int n = size_;
    Image canvas(n, n);
    // Lists each material once, in the order its first pixel appears, so that each paints in a
    // single pass under its own mask.
    std::vector<const Material*> drawn;
    for (const Material* m : ground.at)
        if (std::find(drawn.begin(), drawn.end(), m) == drawn.end())
            drawn.push_back(m);
    for (const Material* m : drawn) {
        Mask mask(ground.at.size());
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = ground.at[i] == m;
        std::array<bool, 4> mine{};
        for (std::size_t c = 0; c < 4; ++c)
            mine[c] = ground.corners[c] == m;
        m->paint(canvas, palette_, static_cast<std::uint32_t>(variant), frame, mask, mine);
    }
    if (blend == nullptr)
        return canvas;
    // Runs from 0 up to 1 and back over the animation, so the last frame leads into the first:
    // four frames give 0, 0.5, 1, 0.5.
    const double swing = (1 - std::cos(2 * Pi * frame / std::max(frames_, 1))) / 2;
    for (const Band& band : blend->bands) {
        const Material& m = material(band.material);
        const Rgba8 colour = palette_.colour(band.colour);
        // Moves both ends of the band together: 0 to 2 with a sway of 1 covers 0.5 to 2.5 at half
        // swing.
        const double shift = band.sway * swing;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * n + x);
                const double d = ground.distance[i];
                // A band stays on its own material's side of the border. Its end is exclusive, so
                // bands that meet do not overlap, and a checker band keeps only pixels where x + y
                // is even.
                if (ground.at[i] != &m || d < band.from + shift || d >= band.to + shift ||
                    (band.checker && (x + y) % 2 != 0))
                    continue;
                canvas.set(x, y, blendOver(canvas.get(x, y), colour));
            }
    }
    return canvas;
}

void TerrainPainter::paintRoad(Image& canvas, const Ground& ground, const RoadKind& kind,
                               const Sides& links) const {
    const double n = size_, h = n / 2, half = kind.width / 2;
    // Sides n, e, s, w as the points where the road's middle crosses them.
    static constexpr int Dir[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const int count = static_cast<int>(std::count(links.begin(), links.end(), true));
    // Each piece: a straight between opposite sides or a quarter circle round the corner
    // between two neighbouring ones; junctions are the union of their pieces.
    struct Piece {
        bool straight;
        int a;
        int b;
    };
    std::vector<Piece> pieces;
    // Each pair of linked sides gives a piece. Sides n, e and s give the straight n-s and the
    // curves n-e and e-s. Sides n and w differ by 3, not 2, and so correctly form a curve.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (links[static_cast<std::size_t>(a)] && links[static_cast<std::size_t>(b)])
                pieces.push_back({b - a == 2, a, b});
    if (pieces.empty())
        throw std::runtime_error("a road tile joins two sides or more");
    // Distance from the middle of the road, and how far along a lone piece (0..n).
    const auto measure = [&](double px, double py, double& along) {
        double best = Far;
        for (const Piece& p : pieces) {
            double d, s;
            if (p.straight) {
                // Even side numbers are n and s, so the road runs up and down and its distance is
                // measured across x.
                const bool vertical = p.a % 2 == 0;
                d = std::fabs((vertical ? px : py) - h);
                s = vertical ? py : px;
            } else {
                // The corner between sides a and b, which the curve goes round.
                const double cx = (Dir[p.a][0] + Dir[p.b][0] + 1) * h;
                // For n = 16, sides n and e give the corner (16, 0). A circle of radius h = 8
                // round it passes through the middles of both sides, where straight pieces also
                // meet the border.
                const double cy = (Dir[p.a][1] + Dir[p.b][1] + 1) * h;
                d = std::fabs(std::hypot(px - cx, py - cy) - h);
                // The quarter turn is stretched to 0..n, so dashes are laid out on curves as on
                // straight tiles.
                const double angle = std::atan2(std::fabs(py - cy), std::fabs(px - cx));
                s = angle / (Pi / 2) * n;
            }
            if (d < best) {
                best = d;
                along = s;
            }
        }
        return best;
    };
    // Looked up before any pixel, so the palette must define 's' even for tiles without water.
    const Rgba8 shadow = palette_.colour('s');
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * size_ + x);
            const Material& under = *ground.at[i];
            // Any moving material counts as water here.
            const bool water = under.moving;
            double along = 0, unused = 0;
            const double px = x + 0.5, py = y + 0.5;
            const double d = measure(px, py, along);
            char c = '.';
            if (water && kind.deck == '.')
                throw std::runtime_error("road '" + kind.name + "' has no deck to cross water");
            // The order of the tests sets the priority on land: edge, ruts, marking, then plain
            // surface. Ruts lie halfway between middle and edge on both sides; a width of 6 puts
            // them 1.5 from the middle. Markings need exactly two links, since only a lone piece
            // has a clear length along it, and are drawn for 4 of every 8 units: 2 to 6, then 10
            // to 14.
            if (d < half) {
                if (water)
                    c = d >= half - 1 ? kind.rail : kind.deck;
                else if (d >= half - 1 && kind.edge != '.')
                    c = kind.edge;
                else if (kind.ruts != '.' && std::fabs(d - half / 2) < 0.5)
                    c = kind.ruts;
                else if (kind.marking != '.' && count == 2 && d < 1 && std::fmod(along, 8) >= 2 &&
                         std::fmod(along, 8) < 6)
                    c = kind.marking;
                else
                    c = kind.surface;
                canvas.set(x, y, palette_.colour(c));
            } else if (water) {
                // Light from the upper left: the deck's shadow falls on the water below right.
                if (measure(px - 1.5, py - 1.5, unused) < half)
                    canvas.set(x, y, blendOver(canvas.get(x, y), shadow));
            } else if (kind.verge && d < half + 1) {
                // The verge is one pixel wide and takes the darker neighbour of the ground's own
                // base colour, so it suits whatever material the road crosses.
                canvas.set(x, y, palette_.colour(palette_.darker(under.base)));
            }
        }
}

} // namespace spritepaint
