/*
 * Turns a text into draw commands. drawText splits it into lines, looks up each line's glyphs,
 * measures their ink to find the starting x, and appends shadow, outline and the text itself in
 * that order, so that the later ones cover the earlier. Glyphs are measured unscaled and then
 * multiplied by the whole-number scale. Nothing is clipped, so a text too large for its box runs
 * over the edges.
 */
#include "engine/render/TextDrawing.h"

#include "engine/Content.h"
#include "engine/content/Utf8.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The font's glyphs for a line, in order; bytes that are no character are skipped.
std::vector<const Glyph*> glyphsOf(std::string_view line, const Font& font) {
    std::vector<const Glyph*> glyphs;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t length = 1;
        std::optional<char32_t> code;
        // Tries slices of one to four bytes, the lengths a UTF-8 character can have, and stops at
        // the first that is accepted; if that is the two-byte slice, i moves on by two.
        for (; length <= 4 && i + length <= line.size(); ++length) {
            if ((code = singleCodePoint(line.substr(i, length)))) {
                break;
            }
        }
        // After a failed search length can be as high as 5, so it goes back to 1 and only one byte
        // is skipped. A character the font lacks is skipped at its full length instead.
        if (!code) {
            length = 1;
        } else if (auto it = font.glyphs.find(*code); it != font.glyphs.end()) {
            glyphs.push_back(&it->second);
        }
        i += length;
    }
    return glyphs;
}

// From the pen's start to the right edge of the last glyph's ink.
int inkWidth(const std::vector<const Glyph*>& glyphs) {
    int pen = 0;
    int right = 0;
    for (const Glyph* g : glyphs) {
        // An earlier glyph can reach further right than the last, hence the maximum. Two glyphs 5
        // wide with an advance of 6 give 11, not 12, since the gap after the last one does not
        // count.
        right = std::max(right, pen + g->w);
        pen += g->advance;
    }
    return right;
}

// The lines are views into text and hold only as long as it does. A '\n' at the end yields a last,
// empty line, which still counts towards the height of the block.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

float lineStart(Text::Align align, const CanvasBox& box, float width) {
    switch (align) {
    case Text::Align::Left:
        return box.x;
    case Text::Align::Right:
        return box.x + box.w - width;
    case Text::Align::Center:
        break;
    }
    // Rounded so that half of an odd difference does not put glyphs between pixels: at box.x 0, a
    // width of 61 in a box 128 wide gives 33.5, which becomes 34.
    return std::round(box.x + (box.w - width) / 2);
}

} // namespace

void drawText(const Text& text, const CanvasBox& box, DrawList& out) {
    const Font* font = text.font;
    if (font == nullptr || font->sheet == nullptr || text.text.empty()) {
        return;
    }
    const int scale = std::max(1, text.scale);
    const std::vector<std::string_view> lines = linesOf(text.text);
    const float lineHeight = static_cast<float>(font->lineHeight * scale);
    // A block taller than the box gives a negative difference and starts above the box,
    // overhanging equally at both ends apart from rounding.
    float top = std::round(box.y + (box.h - lineHeight * static_cast<float>(lines.size())) / 2);
    for (std::string_view line : lines) {
        const std::vector<const Glyph*> glyphs = glyphsOf(line, *font);
        float pen = lineStart(text.align, box, static_cast<float>(inkWidth(glyphs) * scale));
        const auto glyphAt = [&](const Glyph& g, float x, float y, Rgba color) {
            out.commands.push_back({.sheet = font->sheet,
                                    .sx = g.x,
                                    .sy = g.y,
                                    .sw = g.w,
                                    .sh = g.h,
                                    .x = x,
                                    .y = y,
                                    .w = static_cast<float>(g.w * scale),
                                    .h = static_cast<float>(g.h * scale),
                                    .color = color});
        };
        // Moves a copy of the pen, since pen itself must still be at the line's start for the next
        // underlay and for the text. It reads pen by reference, so it has to run before the last
        // loop moves it.
        const auto underlay = [&](float dx, float dy, Rgba color) {
            float underPen = pen;
            for (const Glyph* g : glyphs) {
                glyphAt(*g, underPen + dx, top + dy, color);
                underPen += static_cast<float>(g->advance * scale);
            }
        };
        const auto step = static_cast<float>(scale);
        if (text.shadowColor.a > 0) {
            underlay(step, step, text.shadowColor);
        }
        if (text.outlineColor.a > 0) {
            // Eight copies of the line, each one scaled pixel away; the middle position is left
            // out because the text itself goes there.
            for (const auto& [dx, dy] :
                 {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
                underlay(static_cast<float>(dx) * step, static_cast<float>(dy) * step,
                         text.outlineColor);
            }
        }
        for (const Glyph* g : glyphs) {
            glyphAt(*g, pen, top, text.color);
            pen += static_cast<float>(g->advance * scale);
        }
        top += lineHeight;
    }
}

} // namespace engine
