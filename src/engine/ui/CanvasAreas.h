#pragma once

#include "engine/BannerService.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace engine {

// How a canvas of a given size is shared out, in UI units (origin bottom left). The band is
// the portrait column in the middle, as wide as the narrowest canvas and the full height: the
// playfield and the portrait layouts keep to it, so that a wider screen never shows more world
// sideways. What is left beside it are the side panels, empty on a portrait canvas. The band's
// edges are whole pixels, so that what is drawn against them stays crisp; the right panel
// reaches the end of the canvas's last, partly shown, pixel column.
struct CanvasAreas {
    // The house banner's strip across the band, in canvas pixels.
    static constexpr float BannerHeight = 20;

    UiRect::Rect band;
    UiRect::Rect leftPanel;
    UiRect::Rect rightPanel;

    static CanvasAreas of(float canvasWidth, float canvasHeight);
    // The band less the strip a banner covers at that edge, if one is up.
    UiRect::Rect bandClearOf(std::optional<BannerService::Anchor> banner) const;
};

} // namespace engine
