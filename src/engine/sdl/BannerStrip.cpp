#include "engine/sdl/BannerStrip.h"

#include "engine/Content.h"
#include "engine/ui/CanvasAreas.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {
constexpr float StripHeight = CanvasAreas::BannerHeight;
constexpr std::string_view FallbackText = "Skyrotor";
// The strip's colour beside a banner narrower than the screen, and without a banner sprite.
constexpr Rgba StripColour{0.15f, 0.35f, 0.6f, 1};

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
    strip.color = StripColour;
    list.commands.push_back(strip);
    if (const SpriteFrame* sprite = content.findSprite("house_banner");
        sprite != nullptr && sprite->w > 0 && sprite->h > 0) {
        // The banner keeps its aspect: as high as the strip, or narrower if the band is, centred
        // on whole pixels.
        const float scale = std::min(StripHeight / static_cast<float>(sprite->h),
                                     band.w / static_cast<float>(sprite->w));
        DrawCommand banner{.sheet = sprite->sheet,
                           .sx = sprite->x,
                           .sy = sprite->y,
                           .sw = sprite->w,
                           .sh = sprite->h,
                           .w = static_cast<float>(sprite->w) * scale,
                           .h = static_cast<float>(sprite->h) * scale,
                           .color = Rgba{}};
        banner.x = std::round(band.x + (band.w - banner.w) / 2);
        banner.y = std::round(strip.y + (StripHeight - banner.h) / 2);
        list.commands.push_back(banner);
        return;
    }
    if (!content.fonts.empty()) {
        appendText(list, *content.fonts.begin()->second, strip.y);
    }
}

} // namespace engine
