#include "engine/render/CanvasLayout.h"

#include <gtest/gtest.h>

namespace {

using engine::PlacedRect;

struct FitCase {
    const char* what;
    float w, h, areaW, areaH;
    PlacedRect expected;
};

TEST(CanvasLayoutTest, CanvasTakesTheLargestWholeMultipleThatFits) {
    const FitCase cases[] = {
        {"reference screen, ten times", 128, 228, 1280, 2280, {0, 0, 1280, 2280}},
        {"default window, three times, letterboxed", 128, 228, 480, 853, {48, 84.5f, 384, 684}},
        {"a side a pixel short still takes ten",
         128.25f,
         228,
         1282,
         2280,
         {-0.25f, 0, 1282.5f, 2280}},
        {"smaller than the canvas: fractional fit", 128, 228, 64, 228, {0, 57, 64, 114}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlacedRect r = engine::fitWholeMultiple(c.w, c.h, c.areaW, c.areaH);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.w, c.expected.w);
        EXPECT_FLOAT_EQ(r.h, c.expected.h);
    }
}

TEST(CanvasLayoutTest, RequestedResolutionIsScaledIntoTheWindow) {
    // A 1280x2280 picture in a 640x1140 window: half size, the canvas filling it.
    const auto layout = engine::layoutPicture(128, 228, 1280, 2280, 640, 1140);
    EXPECT_FLOAT_EQ(layout.canvasInOutput.w, 640);
    EXPECT_FLOAT_EQ(layout.canvasInOutput.h, 1140);
    // In a wider window the picture is pillarboxed.
    const auto wide = engine::layoutPicture(128, 228, 1280, 2280, 1000, 1140);
    EXPECT_FLOAT_EQ(wide.canvasInOutput.x, 180);
    EXPECT_FLOAT_EQ(wide.canvasInOutput.w, 640);
}

TEST(CanvasLayoutTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    const PlacedRect area{48, 84.5f, 384, 684};
    const auto topLeft = engine::windowToScreen({48, 84.5f}, area, 1280, 2280);
    const auto bottomRight = engine::windowToScreen({432, 768.5f}, area, 1280, 2280);
    const auto centre = engine::windowToScreen({240, 426.5f}, area, 1280, 2280);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 2280);
    EXPECT_FLOAT_EQ(bottomRight.x, 1280);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 1140);
}

} // namespace
