/*
 * Appends the banner strip to an otherwise empty draw list for three canvas widths and checks that
 * the strip fills the band while the sprite on it keeps its shape.
 */
#include "engine/sdl/BannerStrip.h"

#include "engine/Content.h"
#include "engine/ui/CanvasAreas.h"

#include <gtest/gtest.h>

namespace {

// The banner sprite keeps its 128 x 20 shape across the portrait band of a portrait, a landscape
// and a very narrow canvas.
TEST(BannerStripTest, BannerKeepsItsAspectInEveryShapeOfScreen) {
    engine::Content content;
    engine::SpriteSheet sheet;
    // The sprite is stored under the name the strip draws it by; the check on the banner's sheet
    // shows that this frame was used.
    content.sprites["house_banner"] = std::make_unique<engine::SpriteFrame>(engine::SpriteFrame{
        .name = "house_banner", .sheet = &sheet, .x = 1, .y = 66, .w = 128, .h = 20});
    struct Case {
        float canvasW;
        float expectedW, expectedH;
    };
    // A wide canvas doesn't enlarge the banner, since the band stays 128 wide. On the narrow one
    // the scale is 64 / 128 = 0.5, which gives 64 x 10.
    for (const Case c : {Case{128, 128, 20}, Case{405, 128, 20}, Case{64, 64, 10}}) {
        SCOPED_TRACE(c.canvasW);
        engine::DrawList list;
        list.canvasWidth = c.canvasW;
        engine::appendBannerStrip(list, content, engine::BannerService::Anchor::Bottom);
        ASSERT_EQ(list.commands.size(), 2u);
        const engine::DrawCommand& strip = list.commands[0];
        const engine::DrawCommand& banner = list.commands[1];
        const auto band = engine::CanvasAreas::of(list.canvasWidth, list.canvasHeight).band;
        EXPECT_EQ(strip.x, band.x);
        EXPECT_EQ(strip.w, band.w);
        EXPECT_EQ(strip.y, list.canvasHeight - 20);
        EXPECT_EQ(banner.sheet, &sheet);
        EXPECT_FLOAT_EQ(banner.w / banner.h, 128.0f / 20.0f);
        EXPECT_FLOAT_EQ(banner.w, c.expectedW);
        EXPECT_FLOAT_EQ(banner.h, c.expectedH);
        // Half a pixel of tolerance leaves room for a banner placed on whole pixels.
        EXPECT_NEAR(banner.x + banner.w / 2, band.x + band.w / 2, 0.5f) << "centred in the band";
        EXPECT_GE(banner.y, strip.y);
        EXPECT_LE(banner.y + banner.h, strip.y + strip.h);
    }
}

} // namespace
