/*
 * Interprets one drawing command, already split into words, and applies it to a canvas. The first
 * word selects a branch in run, and the others are read there as numbers, palette characters or
 * names of finished sprites. Commands edit the canvas in place, so their order matters: each sees
 * the pixels and the size its predecessors left. Branches whose result depends on neighbouring or
 * moved pixels first copy the canvas and read from the copy. Bad words, unknown sprites and
 * unknown commands end in exceptions.
 */
#include "Painter.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace spritepaint {
namespace {

constexpr double Pi = 3.14159265358979;

// Needs a non-empty w, since the error message quotes the command word. A word that does not start
// with a number makes std::stod throw its own exception.
double num(const std::vector<std::string>& w, std::size_t i) {
    if (i >= w.size())
        throw std::runtime_error("'" + w[0] + "' needs more arguments");
    return std::stod(w[i]);
}

// Rounds to the nearest integer, halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int inum(const std::vector<std::string>& w, std::size_t i) {
    return static_cast<int>(std::lround(num(w, i)));
}

// Writes c; the transparent colour erases instead of blending.
void put(Image& img, int x, int y, Rgba8 c) {
    img.set(x, y, c.a == 0 ? c : blendOver(img.get(x, y), c));
}

} // namespace

// Returns a reference into the caller's map, without a copy. The map must already hold the sprite,
// so a sprite has to be finished before others can name it.
const Image& Painter::sprite(const std::string& name) const {
    auto it = finished_.find(name);
    if (it == finished_.end())
        throw std::runtime_error("no sprite '" + name + "' drawn before this one");
    return it->second;
}

// A '.' is accepted here and gives the clear colour, which turns the commands that draw through
// put into erasers.
Rgba8 Painter::colour(const std::string& word) const {
    if (word.size() != 1)
        throw std::runtime_error("'" + word + "' is not a palette character");
    return palette_.colour(word[0]);
}

void Painter::run(Image& canvas, const std::vector<std::string>& w,
                  const std::vector<std::string>& rows) const {
    const std::string& op = w[0];
    if (op == "grid") {
        // The offset counts only when both numbers are given; a single one is ignored. Unlike in
        // the other commands, '.' in a row is skipped, so the pixels below it survive.
        int ox = w.size() > 2 ? inum(w, 1) : 0, oy = w.size() > 2 ? inum(w, 2) : 0;
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                if (rows[y][x] != '.' && rows[y][x] != ' ')
                    put(canvas, ox + static_cast<int>(x), oy + static_cast<int>(y),
                        palette_.colour(rows[y][x]));
    } else if (op == "fill" || op == "box") {
        int x0 = inum(w, 1), y0 = inum(w, 2), ww = inum(w, 3), hh = inum(w, 4);
        Rgba8 c = colour(w.at(5));
        // The far edges are exclusive: x0 = 2 with ww = 4 covers columns 2 to 5. A box keeps just
        // the pixels in its first or last row or column.
        for (int y = y0; y < y0 + hh; ++y)
            for (int x = x0; x < x0 + ww; ++x)
                if (op == "fill" || x == x0 || y == y0 || x == x0 + ww - 1 || y == y0 + hh - 1)
                    put(canvas, x, y, c);
    } else if (op == "stripes") {
        // stripes X Y W H COLOUR STEP [v]: every STEP-th row (or column) of the box, for track
        // links, grilles and planking.
        int x0 = inum(w, 1), y0 = inum(w, 2), ww = inum(w, 3), hh = inum(w, 4);
        Rgba8 c = colour(w.at(5));
        // At least 1, because the value is a divisor below. Rows count from the box's own top, so
        // a step of 3 in a height of 7 paints rows 0, 3 and 6.
        int step = std::max(1, inum(w, 6));
        bool columns = w.size() > 7 && w[7] == "v";
        for (int y = y0; y < y0 + hh; ++y)
            for (int x = x0; x < x0 + ww; ++x)
                if (((columns ? x - x0 : y - y0) % step) == 0)
                    put(canvas, x, y, c);
    } else if (op == "ellipse" || op == "ring") {
        double cx = num(w, 1), cy = num(w, 2), rx = num(w, 3), ry = num(w, 4);
        Rgba8 c = colour(w.at(5));
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                // Measured from the pixel's centre and scaled by the radii, so d is 1 exactly on
                // the rim.
                double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                double d = dx * dx + dy * dy;
                // Makes the ring one pixel thick along the smaller radius. With both radii 4,
                // inner is 0.75, which keeps the pixels whose centres lie 3 to 4 from the middle.
                double inner = (1 - 1.0 / std::min(rx, ry));
                if (d <= 1.0 && (op == "ellipse" || d >= inner * inner))
                    put(canvas, x, y, c);
            }
    } else if (op == "poly") {
        Rgba8 c = colour(w.at(1));
        std::vector<std::pair<double, double>> pts;
        // Points come in pairs; an odd word left at the end is ignored.
        for (std::size_t i = 2; i + 1 < w.size(); i += 2)
            pts.emplace_back(num(w, i), num(w, i + 1));
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                double px = x + 0.5, py = y + 0.5;
                bool inside = false;
                // Counts the edges that a ray going right from the pixel's centre crosses; an odd
                // count means inside, so doubly covered areas stay empty. The first comparison
                // rules out level edges, which keeps yj - yi from being zero in the division.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    auto [xi, yi] = pts[i];
                    auto [xj, yj] = pts[j];
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                        inside = !inside;
                }
                if (inside)
                    put(canvas, x, y, c);
            }
    } else if (op == "line") {
        double x0 = num(w, 1), y0 = num(w, 2), x1 = num(w, 3), y1 = num(w, 4);
        Rgba8 c = colour(w.at(5));
        // One step more than the longer axis keeps neighbouring samples less than a pixel apart,
        // so the line has no gaps, and keeps the divisor above zero when both ends coincide. From
        // 0 to 5 there are 6 steps and 7 samples.
        int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i) {
            double t = static_cast<double>(i) / steps;
            put(canvas, static_cast<int>(std::floor(x0 + (x1 - x0) * t)),
                static_cast<int>(std::floor(y0 + (y1 - y0) * t)), c);
        }
    } else if (op == "px") {
        put(canvas, inum(w, 1), inum(w, 2), colour(w.at(3)));
    } else if (op == "mirror" || op == "mirrory") {
        // Copies the left half over the right, or the top over the bottom. The half being read is
        // not written, so no copy is needed. With a width of 5, columns 0 and 1 go to 4 and 3, and
        // column 2 stays.
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                if (op == "mirror" && x < canvas.width / 2)
                    canvas.set(canvas.width - 1 - x, y, canvas.get(x, y));
                if (op == "mirrory" && y < canvas.height / 2)
                    canvas.set(x, canvas.height - 1 - y, canvas.get(x, y));
            }
    } else if (op == "outline") {
        // Neighbours are tested in the untouched copy; otherwise each new outline pixel would
        // count as body and the outline would spread across the canvas. Diagonal neighbours do not
        // count.
        Image before = canvas;
        Rgba8 c = colour(w.at(1));
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x)
                if (!before.opaque(x, y) && (before.opaque(x - 1, y) || before.opaque(x + 1, y) ||
                                             before.opaque(x, y - 1) || before.opaque(x, y + 1)))
                    canvas.set(x, y, c);
    } else if (op == "grow") {
        // Room round a drawing that fills its frame, for the outlines to go outside it.
        const int n = inum(w, 1);
        // Replaces the caller's canvas with a larger one: 8 by 8 with n = 1 becomes 10 by 10.
        // Coordinates in later commands refer to the new frame, where the old drawing starts at
        // (n, n).
        Image grown(canvas.width + 2 * n, canvas.height + 2 * n);
        grown.blit(canvas, n, n);
        canvas = grown;
    } else if (op == "shade") {
        // Edges and colours are read from the copy, so a pixel already shaded cannot influence its
        // neighbours.
        Image before = canvas;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                // Colours that are not exactly in the palette, such as the results of blending,
                // have no ramp and stay as they are.
                char c = palette_.find(before.get(x, y));
                if (!c)
                    continue;
                // A neighbour counts as an edge if it is clear, or if its colour is its own
                // lighter and darker neighbour. Palette entries without a ramp are like that, so
                // shading also starts at lines drawn in such a colour.
                auto edgeAt = [&](int xx, int yy) {
                    char o = palette_.find(before.get(xx, yy));
                    return !before.opaque(xx, yy) ||
                           (o && palette_.lighter(o) == o && palette_.darker(o) == o);
                };
                // Light comes from the upper left. The lit test goes first, so a pixel with edges
                // on both sides, as in a line one pixel wide, gets lighter.
                if (edgeAt(x, y - 1) || edgeAt(x - 1, y))
                    canvas.set(x, y, palette_.colour(palette_.lighter(c)));
                else if (edgeAt(x, y + 1) || edgeAt(x + 1, y))
                    canvas.set(x, y, palette_.colour(palette_.darker(c)));
            }
    } else if (op == "darken" || op == "lighten") {
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x)
                if (char c = palette_.find(canvas.get(x, y)))
                    canvas.set(
                        x, y,
                        palette_.colour(op == "darken" ? palette_.darker(c) : palette_.lighter(c)));
    } else if (op == "shadow") {
        // Pixels are set, not blended, so the whole silhouette has one even colour whatever lay
        // beneath. Without a second argument the palette must define 's'.
        const Image& src = sprite(w.at(1));
        Rgba8 c = colour(w.size() > 2 ? w[2] : "s");
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                if (src.opaque(x, y))
                    canvas.set(x, y, c);
    } else if (op == "copy") {
        canvas.blit(sprite(w.at(1)), w.size() > 3 ? inum(w, 2) : 0, w.size() > 3 ? inum(w, 3) : 0);
    } else if (op == "rotate") {
        // Works backwards: each target pixel looks up the source pixel that lands on it, which
        // leaves no holes. Positive angles turn clockwise on screen: at 90 degrees the pixel right
        // of the middle reads the one above it. The canvas keeps its size.
        Image before = canvas;
        double a = num(w, 1) * Pi / 180.0, ca = std::cos(a), sa = std::sin(a);
        double cx = canvas.width / 2.0, cy = canvas.height / 2.0;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                double sx = ca * dx + sa * dy + cx, sy = -sa * dx + ca * dy + cy;
                canvas.set(
                    x, y,
                    before.get(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(sy))));
            }
    } else if (op == "speck") {
        auto seed = static_cast<std::uint32_t>(inum(w, 1));
        double density = num(w, 2);
        Rgba8 c = colour(w.at(3));
        // The box applies only when all four of its numbers are present; otherwise the whole
        // canvas is used. Clear pixels are passed over, so the specks keep to the drawing's shape.
        int x0 = w.size() > 7 ? inum(w, 4) : 0, y0 = w.size() > 7 ? inum(w, 5) : 0;
        int ww = w.size() > 7 ? inum(w, 6) : canvas.width,
            hh = w.size() > 7 ? inum(w, 7) : canvas.height;
        for (int y = y0; y < y0 + hh; ++y)
            for (int x = x0; x < x0 + ww; ++x)
                if (canvas.opaque(x, y) && random01(seed, x, y) < density)
                    put(canvas, x, y, c);
    } else if (op == "blob") {
        auto seed = static_cast<std::uint32_t>(inum(w, 1));
        double cx = num(w, 2), cy = num(w, 3), r = num(w, 4);
        Rgba8 c = colour(w.at(5));
        double rough = w.size() > 6 ? num(w, 6) : 0.3;
        // Eight offsets spaced evenly round the circle push its radius in or out; the same seed
        // and numbers give the same shape.
        double bumps[8];
        for (int i = 0; i < 8; ++i)
            bumps[i] = random01(seed, i, 99) - 0.5;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) {
                double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                // Maps the angle to 0..8 and blends the two nearest offsets. The remainder closes
                // the circle: t = 7.25 takes three quarters of offset 7 and one quarter of offset
                // 0.
                double t = (std::atan2(dy, dx) + Pi) / (2 * Pi) * 8.0;
                int i0 = static_cast<int>(t) % 8;
                double f = t - std::floor(t);
                double bump = bumps[i0] * (1 - f) + bumps[(i0 + 1) % 8] * f;
                if (std::hypot(dx, dy) <= r * (1 + rough * bump))
                    put(canvas, x, y, c);
            }
    } else if (op == "text") {
        // text X Y SCALE COLOUR WORDS (an underscore stands for a space)
        int x = inum(w, 1), y = inum(w, 2), scale = inum(w, 3);
        Rgba8 c = colour(w.at(4));
        // The command was split at spaces, so the remaining words are joined again with single
        // ones.
        std::string words;
        for (std::size_t i = 5; i < w.size(); ++i)
            words += (i > 5 ? " " : "") + w[i];
        for (char ch : words) {
            // Glyphs are ordinary sprites named "glyph:" plus the character, so the font must be
            // drawn before any text.
            const Image& g = sprite(std::string("glyph:") + (ch == '_' ? ' ' : ch));
            // The integer division turns each glyph pixel into a block of scale by scale pixels.
            for (int gy = 0; gy < g.height * scale; ++gy)
                for (int gx = 0; gx < g.width * scale; ++gx)
                    if (g.opaque(gx / scale, gy / scale))
                        put(canvas, x + gx, y + gy, c);
            // Leaves one glyph pixel of space: width 5 at scale 2 advances by 12.
            x += (g.width + 1) * scale;
        }
    } else if (op == "clear") {
        canvas = Image(canvas.width, canvas.height);
    } else {
        throw std::runtime_error("unknown command '" + op + "'");
    }
}

} // namespace spritepaint
