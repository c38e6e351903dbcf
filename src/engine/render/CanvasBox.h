#pragma once

#include "engine/ui/UiRect.h"

#include <cmath>

namespace engine {

// A UiRect's rectangle on the draw list's canvas: whole pixels, origin top left, y down.
struct CanvasBox {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    // Rounds both edges so that neighbouring rectangles neither overlap nor leave a gap.
    static CanvasBox from(const UiRect::Rect& rect, float canvasHeight) {
        const float left = std::round(rect.x);
        const float right = std::round(rect.x + rect.w);
        const float top = std::round(canvasHeight - (rect.y + rect.h));
        const float bottom = std::round(canvasHeight - rect.y);
        return {left, top, right - left, bottom - top};
    }
};

} // namespace engine
