/*
 * Renders four scenes at 384x684 and compares them with the committed screenshots, value by value.
 * portraitScreenshot sets up a fresh headless engine, runs it to the wanted frame and captures the
 * draw list there through a drawer callback; the test then loads the matching file and counts the
 * differences. Screen size, resolution and drawer must be in place before the scene loads.
 */
#include "CanvasPicture.h"
#include "GameSceneFixture.h"
#include "ads/AdMobManager.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/BannerStrip.h"
#include "screens/ApplicationResolution.h"

#include <optional>
#include <string>

namespace {

using game::testing::LoadedContent;

// The screenshot that `skyrotor --headless --screen 384x684 --scene SCENE --screenshot
// FRAME:FILE` takes, drawn here the way the headless runner draws it.
CanvasPicture portraitScreenshot(const std::string& scene, std::uint64_t frame) {
    const LoadedContent& loaded = LoadedContent::get();
    // The difficulty is static and outlives each engine, so it is set here to keep an earlier
    // test's choice out of the picture.
    game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Normal);
    engine::HeadlessEngine headless(loaded.content, loaded.registry);
    engine::Engine& engine = headless.engine();
    engine.display().setScreenSize(384, 684);
    game::ApplicationResolution::apply(engine);
    std::optional<CanvasPicture> picture;
    engine.setDrawer([&](engine::Scene& drawn) {
        // The drawer is called for other frames too; skipping them saves the work and keeps a
        // later frame from replacing the picture.
        if (engine.clock().frame() != frame) {
            return;
        }
        engine::DrawList list;
        engine::buildDrawList(drawn, engine.display(), list);
        // The strip goes in after the scene's own commands, and only if a banner is shown at that
        // moment.
        if (const auto anchor = headless.banner().shownAnchor()) {
            engine::appendBannerStrip(list, engine.content(), *anchor);
        }
        picture = CanvasPicture::draw(list, 384, 684, engine.display().resolutionWidth(),
                                      engine.display().resolutionHeight());
    });
    engine.loadSceneNow(scene);
    headless.frames(static_cast<int>(frame));
    // The manager is reached through a static instance, so the banner is taken down while this
    // local engine still exists, before the next case starts its own.
    game::AdMobManager::Instance()->DestroyBanner(engine);
    // If the wanted frame was never drawn, the picture is empty and the size checks in the test
    // fail.
    return picture.value_or(CanvasPicture{});
}

} // namespace

// Portrait screens have no side panels: every screen comes out pixel for pixel as the
// committed screenshots show it.
TEST(PortraitPicturesTest, PortraitScreensLookExactlyAsTheCommittedScreenshots) {
    ASSERT_TRUE(LoadedContent::get().faults.empty());
    struct Case {
        const char* scene;
        std::uint64_t frame;
        const char* screenshot;
    };
    const Case cases[] = {
        {"TitleScene", 120, "title.png"},
        {"SettingScene", 120, "settings.png"},
        {"EndingScene", 206, "ending.png"},
        {"GameScene", 100, "takeoff.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenshot);
        const CanvasPicture expected = CanvasPicture::load(
            SKYROTOR_SOURCE_DIR "/docs/screenshots/" + std::string(c.screenshot));
        const CanvasPicture actual = portraitScreenshot(c.scene, c.frame);
        // These have to stop the test on a mismatch, because the loop below uses the expected
        // picture's length to index the actual one.
        ASSERT_EQ(actual.width, expected.width);
        ASSERT_EQ(actual.height, expected.height);
        int differing = 0;
        for (std::size_t i = 0; i < expected.rgb.size(); ++i) {
            differing += actual.rgb[i] != expected.rgb[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}
