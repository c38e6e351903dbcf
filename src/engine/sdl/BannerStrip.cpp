#include "engine/sdl/BannerStrip.h"

#include "engine/Content.h"
#include "engine/ui/CanvasAreas.h"

#include <string_view>

namespace engine {

namespace {
constexpr float StripHeight = 20;
constexpr std::string_view FallbackText = "Skyrotor";

void appendText(DrawList& list, const Font& font, float top) {
    float width = 0;
    for (char c : FallbackText) {
        if (auto it = font.glyphs.find(static_cast<char32_t>(c)); it != font.glyphs.end()) {
            width += static_cast<float>(it->second.advance);
        }
    }
    float x = (list.canvasWidth - width) / 2;
    const float y = top + (StripHeight - static_cast<float>(font.lineHeight)) / 2;
    for (char c : FallbackText) {
        auto it = font.glyphs.find(static_cast<char32_t>(c));
        if (it == font.glyphs.end()) {
            continue;
        }
        const Glyph& g = it->second;
        DrawCommand glyph;
        glyph.sheet = font.sheet;
        glyph.sx = g.x;
        glyph.sy = g.y;
        glyph.sw = g.w;
        glyph.sh = g.h;
        glyph.x = x;
        glyph.y = y;
        glyph.w = static_cast<float>(g.w);
        glyph.h = static_cast<float>(g.h);
        list.commands.push_back(glyph);
        x += static_cast<float>(g.advance);
    }
}
} // namespace

void appendBannerStrip(DrawList& list, const Content& content, BannerService::Anchor anchor) {
    // Over the portrait band, so that a wide screen's frame stays beside it and the strip's
    // art is never stretched sideways.
    const UiRect::Rect band = CanvasAreas::of(list.canvasWidth, list.canvasHeight).band;
    DrawCommand strip;
    strip.x = band.x;
    strip.y = anchor == BannerService::Anchor::Top ? 0 : list.canvasHeight - StripHeight;
    strip.w = band.w;
    strip.h = StripHeight;
    if (const SpriteFrame* sprite = content.findSprite("house_banner")) {
        strip.sheet = sprite->sheet;
        strip.sx = sprite->x;
        strip.sy = sprite->y;
        strip.sw = sprite->w;
        strip.sh = sprite->h;
        list.commands.push_back(strip);
        return;
    }
    strip.color = {0.15f, 0.35f, 0.6f, 1};
    list.commands.push_back(strip);
    if (!content.fonts.empty()) {
        appendText(list, *content.fonts.begin()->second, strip.y);
    }
}

} // namespace engine
