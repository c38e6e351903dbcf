/*
 * Lets the bot play the game scene and judges it by logged events, finger and helicopter
 * positions. start() sets the static options, builds a new engine, makes the bot's next() the
 * input source and loads the scene last. Each frame then asks the bot for input. AutoplayAloneTest
 * goes on from there by waiting for flight and emptying the sky, so that a test can place a single
 * object and watch the answer.
 */
#include "app/Autoplay.h"

#include "GameContent.h"
#include "enemies/EnemyController.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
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
#include "weapons/BulletController.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The game scene on the test stage, flown by autoplay alone on the fixed clock.
class AutoplayTest : public ::testing::Test {
  protected:
    void SetUp() override { start(7); }
    // The launch options are static and outlive the fixture, so they go back to their defaults for
    // the tests that follow.
    void TearDown() override { game::LaunchOptions::set({}); }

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
        // Captures the fixture, not the bot, so each call reads whichever bot autoplay_ holds at
        // that time.
        engine().input().setSource([this] { return autoplay_->next(); });
        engine().events().setRecording(true);
        engine().loadSceneNow("GameScene");
    }

    engine::Engine& engine() { return headless_->engine(); }
    // Counts in the present engine's log, so a new start() begins again from zero.
    std::size_t count(const std::string& name) const {
        return headless_->engine().events().recorded(name).size();
    }
    bool moving() {
        const auto* player = game::GameManager::Instance()->GetPlayerController();
        return player->CurrentState() == game::PlayerState::PlayerStateMove();
    }

    std::unique_ptr<engine::HeadlessEngine> headless_;
    std::unique_ptr<app::Autoplay> autoplay_;
};

TEST_F(AutoplayTest, SameSeedFliesTheSameGame) {
    headless_->frames(2000);
    // A copy, because start() below replaces the engine whose log this is.
    const auto first = engine().events().recorded();
    start(7);
    headless_->frames(2000);
    EXPECT_EQ(engine().events().recorded(), first);
    // These two keep the comparison from passing on games in which nothing happened.
    EXPECT_GT(count("shot"), 50u);
    EXPECT_GT(count("destroyed"), 0u);
}

TEST_F(AutoplayTest, StaysInsideItsRangeWithTheFingerDownAndOnTheScreen) {
    int movingFrames = 0;
    int heldFrames = 0;
    int nearEdgeFrames = 0;
    for (int i = 0; i < 3000; ++i) {
        headless_->frames(1);
        // Frames outside the move state are left out of the counts and the checks alike.
        if (!moving()) {
            continue;
        }
        ++movingFrames;
        heldFrames += engine().input().held() ? 1 : 0;
        const engine::Vec3 at = game::GameManager::Instance()->Player()->localPosition();
        // Only a dodge takes it near the edges of its range (3.5 across, 6 down).
        nearEdgeFrames += std::abs(at.x) > 3 || at.y < -5.5f ? 1 : 0;
        const engine::Vec2 finger = engine().input().position();
        // The finger's position matters only while it is down, so a lifted one passes whatever its
        // coordinates.
        EXPECT_TRUE(!engine().input().held() ||
                    (finger.x > 0 && finger.x < 1280 && finger.y > 0 && finger.y < 2280));
    }
    // Enough frames to make the shares below meaningful. With 2000 moving frames, fewer than 100
    // may be near an edge and more than 1800 must have the finger down.
    ASSERT_GT(movingFrames, 1000);
    EXPECT_LT(nearEdgeFrames, movingFrames / 20);
    // It fires nearly all the time, lifting only to press again further in.
    EXPECT_GT(heldFrames, movingFrames * 9 / 10);
}

// The helicopter in flight with nothing else about: what the bot does with one thing put
// before it.
class AutoplayAloneTest : public AutoplayTest {
  protected:
    void SetUp() override {
        start(3);
        // Waits at most 1000 frames for flight; the assertion after it tells a helicopter that
        // never got there from one that did.
        for (int i = 0; i < 1000 && !moving(); ++i) {
            headless_->frames(1);
        }
        ASSERT_TRUE(moving());
        clearSky();
    }
    // Everything else out of the sky: the test stage's waves keep coming.
    void clearSky(const engine::GameObject* keep = nullptr) {
        for (engine::GameObject* enemy : engine().scene()->findWithTag("Enemy")) {
            if (enemy != keep) {
                engine().scene()->destroy(*enemy);
            }
        }
        for (engine::GameObject* item : engine().scene()->findWithTag("Item")) {
            engine().scene()->destroy(*item);
        }
        // One frame passes with every call, so the tests also use clearSky as their clock: a loop
        // of 50 calls is 50 frames with an emptied sky.
        headless_->frames(1);
    }
    // The template at a position in view coordinates, under the sky area.
    engine::GameObject& place(const std::string& name, engine::Vec2 at) {
        game::GameManager& session = *game::GameManager::Instance();
        const engine::Vec3 sky = session.SkyArea()->position();
        // Only y is shifted by the sky area: with the area at height 30, a view position of (2, 5)
        // becomes (2, 35) in the world.
        return engine().scene()->instantiate(*GameContent::get().content.findTemplate(name),
                                             {at.x, sky.y + at.y, 0}, 0, session.SkyArea());
    }
    engine::Vec3 player() { return game::GameManager::Instance()->Player()->localPosition(); }
};

TEST_F(AutoplayAloneTest, StepsAsideFromABulletComingStraightAtItUnlessItCannotTouch) {
    // A bullet on the layer of the helicopter's own shots passes through it.
    for (const bool harmless : {false, true}) {
        // At rest at its resting point first.
        for (int i = 0; i < 300; ++i) {
            clearSky();
        }
        const engine::Vec3 at = player();
        engine::GameObject& bullet = place("EnemyBullet", {at.x, at.y + 4});
        // 270 degrees is straight down. From 4 units above, at 7.125 a second, the bullet reaches
        // the helicopter's starting height after about 0.56 seconds.
        bullet.getComponent<game::BulletController>()->SetDegree(270);
        if (harmless) {
            bullet.getComponent<engine::Collider>()->setLayers("Shot", {});
        }
        float aside = 0;
        for (int i = 0; i < 50; ++i) {
            clearSky(&bullet);
            // Keeps the largest distance seen, so a dodge counts even if the helicopter has
            // returned by the last frame.
            aside = std::max(aside, std::abs(player().x - at.x));
        }
        // The log is shared by both passes, so the second check covers the first bullet too.
        EXPECT_EQ(count("hit"), 0u);
        if (harmless) {
            EXPECT_LT(aside, 0.05f);
        } else {
            EXPECT_GT(aside, 0.5f);
        }
    }
}

TEST_F(AutoplayAloneTest, LinesUpUnderATargetAndTakesAnItem) {
    engine::GameObject& target = place("Enemy9", {2, 5});
    // Only the controller component is destroyed; the object itself stays as the target.
    engine().scene()->destroy(*target.getComponent<game::EnemyController>());
    headless_->frames(90);
    // Its shots fly straight up from where it is over the ground, under the target.
    EXPECT_NEAR(game::GameManager::Instance()->Player()->position().x, 2, 0.3f);
    EXPECT_LT(player().y, 2);
    engine().scene()->destroy(target);
    const auto item = GameContent::get().content.findTemplate("Item");
    // The item gets no parent and so is placed in world coordinates, measured from the camera: 2
    // to the left and 1 down.
    const engine::Vec3 camera = engine::Camera::main(*engine().scene())->gameObject().position();
    engine().scene()->instantiate(*item, {camera.x - 2, camera.y - 1, 0}, 0);
    const auto taken = [&] {
        for (const auto& e : engine().events().recorded("item")) {
            // The same event name can carry other actions, so only a "take" counts.
            if (e["action"] == "take") {
                return true;
            }
        }
        return false;
    };
    // Stops at the first take, or gives up after 180 frames.
    for (int i = 0; i < 180 && !taken(); ++i) {
        headless_->frames(1);
    }
    EXPECT_TRUE(taken());
}

TEST_F(AutoplayTest, AGoodPlayerIsHitLessThanABeginner) {
    const auto hitsAt = [this](float skill) {
        // Starts from the options set by start(), so the stage and autoplay stay and only the
        // invincibility is switched off.
        game::LaunchOptions options = game::LaunchOptions::current();
        options.invincible = false;
        game::LaunchOptions::set(options);
        headless_ = std::make_unique<engine::HeadlessEngine>(GameContent::get().content,
                                                             GameContent::get().registry, 5);
        engine().display().setScreenSize(1280, 2280);
        // Engine and bot get seed 5 in both runs, which leaves the skill as the one setting that
        // differs.
        autoplay_ = std::make_unique<app::Autoplay>(engine(), 5, skill);
        engine().input().setSource([this] { return autoplay_->next(); });
        engine().events().setRecording(true);
        engine().loadSceneNow("GameScene");
        headless_->frames(9000);
        return count("hit");
    };
    const std::size_t good = hitsAt(1);
    const std::size_t beginner = hitsAt(0);
    // Strictly less than half: 4 hits for the good player need at least 9 for the beginner. Two
    // runs without any hit would fail, as 0 is not less than 0.
    EXPECT_LT(good * 2, beginner) << good << " hits at skill 1, " << beginner << " at skill 0";
}

TEST_F(AutoplayTest, NeverPressesOntoAControl) {
    // A button over the left half of the screen.
    engine::GameObject& blocker =
        engine().scene()->createObject("Blocker", engine().scene()->find("Canvas"));
    auto& rect = blocker.addComponent<engine::UiRect>();
    rect.anchorMin = {0, 0};
    // Anchored from 0 to half the width with no extra size, the button ends at 640 of the screen's
    // 1280, which is the limit checked below.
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
    // Shows that the bot kept firing from the free half and did not avoid the button by never
    // pressing.
    EXPECT_GT(count("shot"), 50u);
}

TEST_F(AutoplayTest, ContinuesFromGameOverAfterAWhile) {
    for (int i = 0; i < 1000 && !moving(); ++i) {
        headless_->frames(1);
    }
    ASSERT_TRUE(moving());
    game::GameManager::Instance()->GameOver();
    headless_->frames(90);
    // Nothing after 90 frames, exactly one continue after 180, so the bot waits first and then
    // does not ask twice.
    EXPECT_EQ(count("continue"), 0u);
    headless_->frames(90);
    EXPECT_EQ(count("continue"), 1u);
}

TEST_F(AutoplayTest, OverridesTheBackendsPointer) {
    headless_->setPointer(true, {640, 100});
    headless_->frames(60);
    // The backend holds its pointer down, but input comes from the bot's source, which is not
    // pressing at this point.
    EXPECT_FALSE(engine().input().held());
}

} // namespace
