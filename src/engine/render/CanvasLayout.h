#pragma once

#include "engine/Math.h"
#include "engine/PixelScale.h"

namespace engine {

// Where a picture goes when it is scaled into a larger or smaller area, and back.
struct PlacedRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// The picture (w x h) centred in the area at the largest whole multiple that fits, so pixel
// art keeps square pixels; a side may overhang by one pixel, because a requested resolution
// truncated from a float can come out a pixel short. When not even one copy fits, the
// largest fractional fit.
PlacedRect fitWholeMultiple(float w, float h, float areaW, float areaH);

// The picture centred in the area at the largest scale that keeps its aspect.
PlacedRect fitKeepingAspect(float w, float h, float areaW, float areaH);

// inner is placed in a picture of pictureW x pictureH, which is placed at outer: where inner
// ends up.
PlacedRect compose(PlacedRect inner, float pictureW, float pictureH, PlacedRect outer);

// The scalings of a frame's picture. Fill: the canvas into the requested resolution by whole
// multiples, that picture into the output keeping its aspect. Whole: the canvas straight into
// the output by the largest whole multiple, on whole output pixels (the requested resolution
// plays no part; the two other rectangles are the canvas's and the output's).
struct PictureLayout {
    PlacedRect canvasInResolution;
    PlacedRect resolutionInOutput;
    // Where the canvas ends up in the output: the "screen" the pointer is measured on.
    PlacedRect canvasInOutput;
};
PictureLayout layoutPicture(float canvasW, float canvasH, float resolutionW, float resolutionH,
                            float outputW, float outputH, PixelScale scale);

// A point in window pixels (origin top left) to screen pixels (origin bottom left), where the
// screen (screenW x screenH) is the canvas's area in the window.
Vec2 windowToScreen(Vec2 window, PlacedRect canvasArea, float screenW, float screenH);

} // namespace engine
