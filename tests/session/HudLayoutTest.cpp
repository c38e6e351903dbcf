/*
 * Checks where the readouts sit on portrait screens, and how the boss gauge follows the boss. The
 * layout tests take snapshots of canvas rectangles keyed by object path, then change the banner or
 * the screen and compare, with y growing upwards from the bottom of the canvas. The gauge test
 * plays a boss stage, drops shots onto the boss and reads the width of the bar's fill. Banner
 * calls go through a shared manager, so the fixture removes the banner after each layout test.
 */
#include "GameSceneFixture.h"
#include "ads/AdMobManager.h"
#include "bosses/BossController.h"
#include "engine/Content.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasAreas.h"
#include "engine/ui/UiRect.h"
#include "screens/ApplicationResolution.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using game::AdMobManager;
using game::testing::GameSceneTest;
using Rect = engine::UiRect::Rect;

// What the game scene shows over the play on a portrait screen.
const std::vector<std::string> TopReadouts{"Canvas/ScoreCaption", "Canvas/ScoreText",
                                           "Canvas/HighScoreCaption", "Canvas/HighScoreText",
                                           "Canvas/BossGauge"};
// A banner at the bottom pushes these up. The last path exists only because SetUp adds the
// demonstration's label to the scene.
const std::vector<std::string> BottomReadouts{"Canvas/PlayerRemaining", "Canvas/PowerGauge",
                                              "DemoLabel/DemoText"};
// These share a panel, so the overlap test leaves out this one pair. The banner test checks them
// only once the banner is gone.
const std::vector<std::string> Messages{"Canvas/MessagePanel/AreaText",
                                        "Canvas/MessagePanel/MessageText"};

// The comparisons are strict, so rectangles that merely touch do not overlap: one from y 0 to 10
// and another starting at 10 give 10 < 10, which is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class HudLayoutTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The demonstration's label, as the demo puts it over the game.
        engine().scene()->instantiate(*engine().content().findTemplate("DemoLabel"));
    }
    // The banner goes first, because engine() reaches through the headless engine that the base
    // class destroys.
    void TearDown() override {
        AdMobManager::Instance()->DestroyBanner(engine());
        GameSceneTest::TearDown();
    }

    void useScreen(int width, int height) {
        engine().display().setScreenSize(width, height);
        game::ApplicationResolution::apply(engine());
    }
    // A path that is not found fails the test but yields an empty rectangle, so the remaining
    // paths are still checked. An object that is found must carry a UiRect.
    Rect rectOf(const std::string& path) {
        engine::GameObject* object = engine().scene()->find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->getComponent<engine::UiRect>()->canvasRect() : Rect{};
    }
    // The rectangles are held by value, so a snapshot keeps its numbers when the layout moves
    // afterwards.
    std::map<std::string, Rect> layout() {
        std::map<std::string, Rect> rects;
        for (const auto* list : {&TopReadouts, &BottomReadouts, &Messages}) {
            for (const std::string& path : *list) {
                rects[path] = rectOf(path);
            }
        }
        return rects;
    }
    float canvasHeight() { return engine::Canvas::height(engine().display()); }
};

TEST_F(HudLayoutTest, ReadoutsMoveClearOfABannerAndBack) {
    // The first and last sizes have the same 9:16 shape at different resolutions; the middle one
    // is taller.
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2400}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        useScreen(width, height);
        const std::map<std::string, Rect> free = layout();
        const float strip = engine::CanvasAreas::BannerHeight;

        AdMobManager::Instance()->RequestBanner(engine(), AdMobManager::Position::Top);
        std::map<std::string, Rect> moved = layout();
        for (const std::string& path : TopReadouts) {
            EXPECT_LE(moved[path].y + moved[path].h, canvasHeight() - strip) << path;
            // The shift is exactly one strip on each screen, as both are measured in canvas units
            // and not in screen pixels.
            EXPECT_FLOAT_EQ(moved[path].y, free.at(path).y - strip) << path;
        }
        for (const std::string& path : BottomReadouts) {
            EXPECT_FLOAT_EQ(moved[path].y, free.at(path).y) << path;
        }

        // Requested while the top banner is still up: it must take that one's place, which is why
        // the top readouts are expected back at their free positions.
        AdMobManager::Instance()->RequestBanner(engine(), AdMobManager::Position::Bottom);
        moved = layout();
        for (const std::string& path : BottomReadouts) {
            EXPECT_GE(moved[path].y, strip) << path;
            EXPECT_FLOAT_EQ(moved[path].y, free.at(path).y + strip) << path;
        }
        for (const std::string& path : TopReadouts) {
            EXPECT_FLOAT_EQ(moved[path].y, free.at(path).y) << path;
        }

        AdMobManager::Instance()->DestroyBanner(engine());
        for (const auto& [path, rect] : layout()) {
            EXPECT_FLOAT_EQ(rect.y, free.at(path).y) << path;
        }
    }
}

TEST_F(HudLayoutTest, NoReadoutCoversAnotherOrTheAreaMessage) {
    for (const std::optional<AdMobManager::Position> banner :
         {std::optional<AdMobManager::Position>{}, std::optional{AdMobManager::Position::Top},
          std::optional{AdMobManager::Position::Bottom}}) {
        if (banner) {
            AdMobManager::Instance()->RequestBanner(engine(), *banner);
        }
        useScreen(1080, 1920);
        const std::map<std::string, Rect> rects = layout();
        for (auto a = rects.begin(); a != rects.end(); ++a) {
            // Starting after a takes each pair once: ten rectangles make 45 pairs, and 44 are
            // compared without the message pair.
            for (auto b = std::next(a); b != rects.end(); ++b) {
                const bool bothMessage =
                    std::count(Messages.begin(), Messages.end(), a->first) +
                        std::count(Messages.begin(), Messages.end(), b->first) ==
                    2;
                if (!bothMessage) {
                    EXPECT_FALSE(overlap(a->second, b->second)) << a->first << " and " << b->first;
                }
            }
        }
    }
}

class BossGaugeTest : public GameSceneTest {
  protected:
    game::LaunchOptions launchOptions() const override {
        game::LaunchOptions options = onStage("bosstest1");
        options.invincible = true;
        // Starts the flight part-way up the stage, as a height in world units, which shortens the
        // wait for the boss.
        options.at = 30;
        return options;
    }
    engine::GameObject& bar() { return *engine().scene()->find("Canvas/BossGauge/Bar"); }
    float fillWidth() {
        return engine()
            .scene()
            ->find("Canvas/BossGauge/Bar/Fill")
            ->getComponent<engine::UiRect>()
            ->size.x;
    }
    // Places the shots right on the boss, so that they hit without being aimed or flown there. The
    // test counts on each one taking a single point of life.
    void shoot(const game::BossController& boss, int shots) {
        const engine::Template& shot = *engine().content().findTemplate("PlayerShot0");
        for (int i = 0; i < shots; ++i) {
            engine().scene()->instantiate(shot, boss.gameObject().position(), 0,
                                          session().SkyArea());
        }
    }
};

TEST_F(BossGaugeTest, TheBarComesWithTheBossAndShrinksWithItsLife) {
    EXPECT_FALSE(bar().activeSelf());
    ASSERT_TRUE(runUntil([] { return game::BossController::OnScreen() != nullptr; }, 30));
    const game::BossController& boss = *game::BossController::OnScreen();
    // The gauge gets a frame to notice the boss before it is read.
    headless->frames(1);
    EXPECT_TRUE(bar().activeSelf());
    const float full = fillWidth();
    EXPECT_FLOAT_EQ(full, 94);

    // Whole-number division rounds down, so the width expected below comes from the life left and
    // not from three quarters. With a start life of 50, 12 shots would leave 38 and a fill of 94 *
    // 38 / 50, about 71.4.
    const int quarter = boss.StartLife() / 4;
    shoot(boss, quarter);
    headless->frames(2);
    EXPECT_EQ(boss.Life(), boss.StartLife() - quarter);
    EXPECT_NEAR(fillWidth(),
                full * static_cast<float>(boss.Life()) / static_cast<float>(boss.StartLife()),
                0.5f);

    shoot(boss, boss.Life());
    headless->frames(2);
    // The boss object must still exist here, since the reference taken when it appeared is read
    // again.
    EXPECT_TRUE(boss.IsDestroyed());
    EXPECT_FALSE(bar().activeSelf()) << "gone at the killing hit, while the boss still blows up";
}

} // namespace
