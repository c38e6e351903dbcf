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

} // namespace engine
