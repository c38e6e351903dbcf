/*
 * Builds the picture of the margins around a canvas by tiling a panel sprite and two rails.
 * buildSurroundList empties the list, finds the band's edges in the surround's coordinates and
 * hands each region with its tiling origin to tileAligned, which appends the cut tiles. The panels
 * go in before the rails, so the rails lie on top. Without a panel the list stays empty, even if
 * there are rails.
 */
#include "engine/render/SurroundList.h"

#include "engine/Content.h"
#include "engine/ui/CanvasAreas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Region {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Tiles the frame over the region so that one tile's bottom left corner sits at (originX,
// originBottom); tiles are cut at every edge of the region, on whichever side.
void tileAligned(const SpriteFrame& frame, Region region, float originX, float originBottom,
                 DrawList& out) {
    if (frame.sheet == nullptr || frame.w <= 0 || frame.h <= 0 || region.right <= region.left ||
        region.bottom <= region.top) {
        return;
    }
    const auto fw = static_cast<float>(frame.w);
    const auto fh = static_cast<float>(frame.h);
    // The tile edge at or left of the region's left: with originX 10, tiles 16 wide and a left of
    // 0, floor(-10 / 16) is -1, so tiling starts at -6 and the first tile loses 6 pixels.
    const float firstLeft = originX + std::floor((region.left - originX) / fw) * fw;
    // Likewise the tile edge at or below the region's bottom: with originBottom 200, tiles 16 high
    // and a bottom of 230, floor(-30 / 16) is -2, which gives 232, and the lowest tile loses 2
    // rows.
    const float firstBottom = originBottom - std::floor((originBottom - region.bottom) / fh) * fh;
    for (float tileBottom = firstBottom; tileBottom - fh < region.bottom && tileBottom > region.top;
         tileBottom -= fh) {
        const float tileTop = tileBottom - fh;
        const float top = std::max(tileTop, region.top);
        const float bottom = std::min(tileBottom, region.bottom);
        for (float tileLeft = firstLeft; tileLeft < region.right; tileLeft += fw) {
            const float left = std::max(tileLeft, region.left);
            const float right = std::min(tileLeft + fw, region.right);
            if (right <= left || bottom <= top) {
                continue;
            }
            // The source starts as far into the frame as the tile was cut at its left and top, so
            // the pattern does not shift. The casts drop fractions, so source and destination
            // sizes agree only when the cuts fall on whole pixels.
            out.commands.push_back({.sheet = frame.sheet,
                                    .sx = frame.x + static_cast<int>(left - tileLeft),
                                    .sy = frame.y + static_cast<int>(top - tileTop),
                                    .sw = static_cast<int>(right - left),
                                    .sh = static_cast<int>(bottom - top),
                                    .x = left,
                                    .y = top,
                                    .w = right - left,
                                    .h = bottom - top,
                                    .color = Rgba{}});
        }
    }
}

} // namespace

void buildSurroundList(const DrawList::Surround& look, float canvasW, float canvasH, int canvasX,
                       int canvasY, int surroundW, int surroundH, DrawList& out) {
    out.canvasWidth = static_cast<float>(surroundW);
    out.canvasHeight = static_cast<float>(surroundH);
    out.commands.clear();
    out.surround = {};
    if (look.panel == nullptr) {
        return;
    }
    const CanvasAreas areas = CanvasAreas::of(canvasW, canvasH);
    const auto x0 = static_cast<float>(canvasX);
    const float bottom = static_cast<float>(canvasY) + std::round(canvasH);
    const float bandLeft = x0 + areas.band.x;
    const float bandRight = x0 + areas.band.x + areas.band.w;
    const auto w = static_cast<float>(surroundW);
    const auto h = static_cast<float>(surroundH);
    tileAligned(*look.panel, {0, 0, bandRight, h}, x0, bottom, out);
    // The grid starts anew at the band's right edge, so a tile cut off there by the call above is
    // followed by a whole one.
    tileAligned(*look.panel, {bandRight, 0, w, h}, bandRight, bottom, out);
    if (look.leftRail != nullptr) {
        const auto railW = static_cast<float>(look.leftRail->w);
        // The region is exactly one rail wide and starts at the origin, so this gives a single
        // column, repeated only in height.
        tileAligned(*look.leftRail, {bandLeft - railW, 0, bandLeft, h}, bandLeft - railW, bottom,
                    out);
    }
    if (look.rightRail != nullptr) {
        const auto railW = static_cast<float>(look.rightRail->w);
        tileAligned(*look.rightRail, {bandRight, 0, bandRight + railW, h}, bandRight, bottom, out);
    }
}

} // namespace engine
