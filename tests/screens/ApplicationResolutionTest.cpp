/*
 * Checks how a screen size becomes the game's resolution, first as a plain calculation over a
 * table of screens, then applied to a headless engine, where the display and input settings are
 * read back.
 */
#include "screens/ApplicationResolution.h"

#include "engine/Content.h"
#include "engine/Registry.h"
#include "engine/headless/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using game::ApplicationResolution;

struct ResolutionCase {
    const char* what;
    int screenW;
    int screenH;
    int width;
    int height;
};

TEST(ApplicationResolutionTest, ScalesTheScreenToTheReferenceSize) {
    // A screen at least 0.5625 as wide as high is scaled to 2280 high: 1080 x 2280 / 1920 =
    // 1282.5, cut to 1282. A narrower one is scaled to 1280 wide: 3120 x 1280 / 1440 = 2773.3, cut
    // to 2773.
    const ResolutionCase cases[] = {
        {"9:16 phone, 1282.5 truncated", 1080, 1920, 1282, 2280},
        {"4:3 tablet", 1536, 2048, 1710, 2280},
        {"tall phone takes the width rule", 1440, 3120, 1280, 2773},
        {"single precision leaves the height a pixel short", 600, 1060, 1290, 2279},
        {"exactly 0.5625 takes the height rule", 720, 1280, 1282, 2280},
        {"landscape is scaled to 2280 high", 1920, 1080, 4053, 2280},
        {"the reference screen stays as it is", 1280, 2280, 1280, 2280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = ApplicationResolution::resolutionFor(c.screenW, c.screenH);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
    }
}

TEST(ApplicationResolutionTest, ApplySetsTheDisplayAndInput) {
    engine::Content content;
    engine::Registry registry;
    engine::HeadlessEngine headless(content, registry);
    auto& display = headless->display();
    // Set before apply, which works from the screen's size; the result matches the table's first
    // row.
    display.setScreenSize(1080, 1920);

    ApplicationResolution::apply(headless.engine());

    EXPECT_EQ(display.resolutionWidth(), 1282);
    EXPECT_EQ(display.resolutionHeight(), 2280);
    EXPECT_TRUE(display.fullScreen());
    EXPECT_EQ(display.vSyncCount(), 0);
    EXPECT_EQ(display.targetFrameRate(), 60);
    EXPECT_FALSE(headless->input().multiTouch());
}

} // namespace
