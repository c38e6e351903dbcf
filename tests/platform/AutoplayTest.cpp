/*
 * Runs the real game scene with autoplay as the source of input and judges it by the recorded
 * events, the input state and the helicopter's position. The content is loaded once and shared,
 * while each start() builds a new engine and a new autoplay for a given seed. The tests then step
 * frames and look at repeatability, the area flown over, keeping off buttons, continuing after
 * game over and precedence over the backend's pointer.
 */
#include "app/Autoplay.h"

#include "engine/EngineBehaviours.h"
#include "engine/GameObject.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/GameBehaviours.h"
#include "game/LaunchOptions.h"
#include "player/PlayerController.h"
#include "player/PlayerState.h"
#include "session/GameManager.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds the behaviours and content that all engines here are built from. The static local in get()
// loads them at the first call, and later tests reuse them.
struct GameContent {
    engine::Registry registry;
    engine::Content content;

    static const GameContent& get() {
        static const std::unique_ptr<GameContent> loaded = [] {
            auto c = std::make_unique<GameContent>();
            engine::registerEngineBehaviours(c->registry);
            game::registerGameBehaviours(c->registry);
            // The content folder is found from this source file's own path, so moving the file to
            // another depth breaks the lookup.
            const auto dir = std::filesystem::path(__FILE__).parent_path() / "../../content";
            const auto faults = engine::loadContent(dir.string(), c->registry, c->content);
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.front();
            return c;
        }();
        return *loaded;
    }
};

// The game scene on the test stage, flown by autoplay alone on the fixed clock.
class AutoplayTest : public ::testing::Test {
  protected:
    void SetUp() override { start(7); }
    // The launch options are static state that outlives the fixture, so they are reset to keep the
    // stage, invincibility and autoplay out of later tests.
    void TearDown() override { game::LaunchOptions::set({}); }

    // Can be called again inside a test to begin a new game. Options, input source and event
    // recording are all in place before the scene loads, so its first frame already runs under
    // them.
    void start(std::uint64_t seed) {
        game::LaunchOptions options;
        options.stage = "airtest";
        options.invincible = true;
        options.autoplay = true;
        game::LaunchOptions::set(options);
        game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Normal);
        headless_ = std::make_unique<engine::HeadlessEngine>(GameContent::get().content,
                                                             GameContent::get().registry, seed);
        engine().display().setScreenSize(1280, 2280);
        autoplay_ = std::make_unique<app::Autoplay>(engine());
        // Reads autoplay_ through the fixture at each call, so it follows the member rather than
        // one particular object.
        engine().input().setSource([this] { return autoplay_->next(); });
        engine().events().setRecording(true);
        engine().loadSceneNow("GameScene");
    }

    engine::Engine& engine() { return headless_->engine(); }
    std::size_t count(const std::string& name) const {
        return headless_->engine().events().recorded(name).size();
    }
    bool moving() {
        const auto* player = game::GameManager::Instance()->GetPlayerController();
        return player->CurrentState() == game::PlayerState::PlayerStateMove();
    }

    std::unique_ptr<engine::HeadlessEngine> headless_;
    // Declared after headless_ because it is built on that engine; members are destroyed in
    // reverse order, so it goes first.
    std::unique_ptr<app::Autoplay> autoplay_;
};

TEST_F(AutoplayTest, SameSeedFliesTheSameGame) {
    headless_->frames(2000);
    // This has to be a copy, since start() replaces the engine that owns the recording. The counts
    // below belong to the second run and rule out a match between two nearly empty logs.
    const auto first = engine().events().recorded();
    start(7);
    headless_->frames(2000);
    EXPECT_EQ(engine().events().recorded(), first);
    EXPECT_GT(count("shot"), 50u);
    EXPECT_GT(count("destroyed"), 0u);
}

TEST_F(AutoplayTest, WeavesAcrossTheLowerHalfWhileMoving) {
    float least = 0;
    float most = 0;
    int pressedAgain = 0;
    for (int i = 0; i < 3000; ++i) {
        headless_->frames(1);
        // Frames outside the move state are skipped, as autoplay does not steer the helicopter's
        // position there.
        if (!moving()) {
            continue;
        }
        pressedAgain += engine().input().pressed() ? 1 : 0;
        const engine::Vec3 at = game::GameManager::Instance()->Player()->localPosition();
        EXPECT_LE(at.y, 0) << "frame " << i;
        least = std::min(least, at.x);
        most = std::max(most, at.x);
    }
    EXPECT_LT(least, -2);
    EXPECT_GT(most, 2);
    // More than one fresh press means that autoplay lets go and starts new drags instead of
    // holding a single one.
    EXPECT_GT(pressedAgain, 1);
}

TEST_F(AutoplayTest, NeverPressesOntoAControl) {
    // A button over the left half of the screen.
    engine::GameObject& blocker =
        engine().scene()->createObject("Blocker", engine().scene()->find("Canvas"));
    auto& rect = blocker.addComponent<engine::UiRect>();
    // Anchors from 0 to 0.5 across a screen 1280 wide cover x = 0 to 640, hence the limit of 640
    // in the loop.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0.5f, 1};
    rect.size = {0, 0};
    blocker.addComponent<engine::Button>();
    for (int i = 0; i < 3000; ++i) {
        headless_->frames(1);
        if (engine().input().held()) {
            EXPECT_GT(engine().input().position().x, 640) << "frame " << i;
        }
    }
    EXPECT_EQ(count("button"), 0u);
    EXPECT_GT(count("shot"), 50u);
}

TEST_F(AutoplayTest, ContinuesFromGameOverAfterAWhile) {
    for (int i = 0; i < 1000 && !moving(); ++i) {
        headless_->frames(1);
    }
    ASSERT_TRUE(moving());
    game::GameManager::Instance()->GameOver();
    // No continue may come within the first 90 frames, and exactly one must have come by frame
    // 180.
    headless_->frames(90);
    EXPECT_EQ(count("continue"), 0u);
    headless_->frames(90);
    EXPECT_EQ(count("continue"), 1u);
}

TEST_F(AutoplayTest, OverridesTheBackendsPointer) {
    // The backend's pointer stays pressed throughout, so held() would be true if it got through.
    // The check relies on autoplay not pressing yet at frame 60.
    headless_->setPointer(true, {640, 100});
    headless_->frames(60);
    EXPECT_FALSE(engine().input().held());
}

} // namespace
