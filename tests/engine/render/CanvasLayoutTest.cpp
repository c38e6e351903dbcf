/*
 * Checks the arithmetic that places the canvas in an output and turns window points back into
 * screen pixels. A fit picks one scale for both axes and centres the result, so the margins follow
 * from the scale. With Fill the canvas is fitted into the requested resolution and that picture
 * into the window; with Whole it goes straight into the output. The reverse mapping takes the
 * placed rectangle as its input.
 */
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
    // In the default window 480 / 128 = 3.75 and 853 / 228 = 3.74 give a scale of 3, leaving (480
    // - 384) / 2 = 48 and (853 - 684) / 2 = 84.5. In the third case 1282 / 128.25 is just under
    // 10, yet 10 is taken and the canvas hangs over by 0.25 on both sides.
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
    const auto layout =
        engine::layoutPicture(128, 228, 1280, 2280, 640, 1140, engine::PixelScale::Fill);
    EXPECT_FLOAT_EQ(layout.canvasInOutput.w, 640);
    EXPECT_FLOAT_EQ(layout.canvasInOutput.h, 1140);
    // In a wider window the picture is pillarboxed.
    const auto wide =
        engine::layoutPicture(128, 228, 1280, 2280, 1000, 1140, engine::PixelScale::Fill);
    // The height limits the scale to 1140 / 2280 = 0.5, so the picture is 640 wide and (1000 -
    // 640) / 2 = 180 is left on either side.
    EXPECT_FLOAT_EQ(wide.canvasInOutput.x, 180);
    EXPECT_FLOAT_EQ(wide.canvasInOutput.w, 640);
}

TEST(CanvasLayoutTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    // The centre point lies (240 - 48) / 384 = 0.5 of the way across, so x is 640 of 1280. Window
    // y runs down and screen y runs up, so the area's top edge at 84.5 maps to 2280 and its bottom
    // edge at 768.5 to 0.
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

namespace {

// By whole multiples the canvas goes straight into the output, whatever the requested
// resolution, on whole output pixels; too small a window still gets the whole canvas.
TEST(CanvasLayoutTest, WholeScaleTakesTheLargestWholeMultipleOfTheOutputOnWholePixels) {
    // Margins are rounded down: the default window's canvas is 128.3 * 3 = 384.9 wide, and (480 -
    // 384.9) / 2 = 47.55 becomes 47, just as 84.5 becomes 84.
    struct Case {
        const char* what;
        float canvasW, canvasH, outputW, outputH;
        float scale, x, y;
    } const cases[] = {
        {"default window: 3, not 3.74", 228.0f * 480 / 853, 228, 480, 853, 3, 47, 84},
        {"full screen 1920 x 1080: 4, not 4.74", 228.0f * 1920 / 1080, 228, 1920, 1080, 4, 149, 84},
        {"exact multiple: no margin", 128, 228, 1280, 2280, 10, 0, 0},
        {"smaller than the canvas: fractional fit", 128, 228, 64, 228, 0.5f, 0, 57},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The requested resolution of the display start-up settings plays no part.
        const auto layout = engine::layoutPicture(c.canvasW, c.canvasH, 1283, 2280, c.outputW,
                                                  c.outputH, engine::PixelScale::Whole);
        EXPECT_FLOAT_EQ(layout.canvasInOutput.h / c.canvasH, c.scale);
        EXPECT_FLOAT_EQ(layout.canvasInOutput.w / c.canvasW, c.scale);
        EXPECT_FLOAT_EQ(layout.canvasInOutput.x, c.x);
        EXPECT_FLOAT_EQ(layout.canvasInOutput.y, c.y);
    }
    // Fill stretches the same default window's canvas by 3.74.
    const auto fill = engine::layoutPicture(228.0f * 480 / 853, 228, 1283, 2280, 480, 853,
                                            engine::PixelScale::Fill);
    EXPECT_NEAR(fill.canvasInOutput.h / 228, 853.0f / 228, 0.01f);
}

} // namespace
