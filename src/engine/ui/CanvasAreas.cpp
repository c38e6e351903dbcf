#include "engine/ui/CanvasAreas.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasAreas CanvasAreas::of(float canvasWidth, float canvasHeight) {
    const float bandWidth = std::min(canvasWidth, Canvas::MinimumWidth);
    const float left = std::max(0.0f, std::round((canvasWidth - bandWidth) / 2));
    const float right = left + bandWidth;
    // The canvas is drawn on whole pixels, its last column partly off the screen: the right
    // panel covers that column too, or a sliver of nothing would show at the screen's edge.
    return {{left, 0, bandWidth, canvasHeight},
            {0, 0, left, canvasHeight},
            {right, 0, std::ceil(canvasWidth) - right, canvasHeight}};
}

UiRect::Rect CanvasAreas::bandClearOf(std::optional<BannerService::Anchor> banner) const {
    UiRect::Rect clear = band;
    if (banner) {
        // UI units grow upwards: a banner at the top takes the band's last rows.
        clear.h = std::max(0.0f, clear.h - BannerHeight);
        if (*banner == BannerService::Anchor::Bottom) {
            clear.y += band.h - clear.h;
        }
    }
    return clear;
}

} // namespace engine
