/*
 * Works out where the canvas lands in the output, and turns a pointer position in the window back
 * into screen coordinates. layoutPicture takes one of two routes: a single whole-multiple fit
 * straight into the output, or a whole-multiple fit into the requested resolution and an
 * aspect-keeping fit of that into the output, chained by compose. No state is shared; the
 * functions divide by the sizes they are given, so those sides must not be zero.
 */
#include "engine/render/CanvasLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
PlacedRect centred(float w, float h, float areaW, float areaH) {
    return {(areaW - w) / 2, (areaH - h) / 2, w, h};
}
} // namespace

PlacedRect fitWholeMultiple(float w, float h, float areaW, float areaH) {
    // The added pixel forgives a short side: a canvas 128 wide in an area 383 wide gives 384 / 128
    // = 3, and centred then returns x = -0.5.
    const float fit = std::min((areaW + 1) / w, (areaH + 1) / h);
    if (fit < 1) {
        return fitKeepingAspect(w, h, areaW, areaH);
    }
    const float scale = std::floor(fit);
    return centred(w * scale, h * scale, areaW, areaH);
}

PlacedRect fitKeepingAspect(float w, float h, float areaW, float areaH) {
    const float scale = std::min(areaW / w, areaH / h);
    return centred(w * scale, h * scale, areaW, areaH);
}

PlacedRect compose(PlacedRect inner, float pictureW, float pictureH, PlacedRect outer) {
    const float sx = outer.w / pictureW;
    const float sy = outer.h / pictureH;
    return {outer.x + inner.x * sx, outer.y + inner.y * sy, inner.w * sx, inner.h * sy};
}

PictureLayout layoutPicture(float canvasW, float canvasH, float resolutionW, float resolutionH,
                            float outputW, float outputH, PixelScale scale) {
    PictureLayout layout;
    if (scale == PixelScale::Whole) {
        PlacedRect placed = fitWholeMultiple(canvasW, canvasH, outputW, outputH);
        // On whole pixels, so that the frame around it meets it on the same grid.
        placed.x = std::floor(placed.x);
        placed.y = std::floor(placed.y);
        layout.canvasInResolution = {0, 0, placed.w, placed.h};
        layout.resolutionInOutput = {0, 0, outputW, outputH};
        layout.canvasInOutput = placed;
        return layout;
    }
    layout.canvasInResolution = fitWholeMultiple(canvasW, canvasH, resolutionW, resolutionH);
    layout.resolutionInOutput = fitKeepingAspect(resolutionW, resolutionH, outputW, outputH);
    layout.canvasInOutput =
        compose(layout.canvasInResolution, resolutionW, resolutionH, layout.resolutionInOutput);
    return layout;
}

Vec2 windowToScreen(Vec2 window, PlacedRect canvasArea, float screenW, float screenH) {
    const float u = (window.x - canvasArea.x) / canvasArea.w;
    const float v = (window.y - canvasArea.y) / canvasArea.h;
    // Nothing is clamped: a pointer left of the canvas area gives a negative x, one above it a y
    // beyond screenH.
    return {u * screenW, (1 - v) * screenH};
}

} // namespace engine
