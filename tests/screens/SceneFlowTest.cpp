/*
 * Plays through the joins between title, game, game over and ending, and checks banner events,
 * clock and scene names on the way. A shared helper presses through the title into GameScene; a
 * test then forces a game over or the last stage on the GameManager and goes on from there. Time
 * moves only when a test runs frames, so waits can be checked to the exact frame.
 */
#include "ScreenFixture.h"

namespace game::testing {
namespace {

// The flow through the scenes that a script cannot reach quickly: game over and the end of the
// last area, with the game's own buttons pressed by name.
class SceneFlowTest : public ScreenTest {
  protected:
    void startGameFromTitle() {
        open("TitleScene");
        headless->runFor(0.5);
        click("StartButton");
        click("NormalButton");
        ASSERT_EQ(framesUntilScene("GameScene", 60), 30);
        headless->frames(1);
    }
    GameManager& session() { return *GameManager::Instance(); }
};

// The title's Top goes when the game starts, Bottom comes with the game over and goes on the way
// out, and the last Top is the title's again.
TEST_F(SceneFlowTest, GameOverThenTitleShowsTheBannersInTheirOrder) {
    startGameFromTitle();
    session().GameOver();
    headless->frames(10);
    click("TitleButton");
    ASSERT_GT(framesUntilScene("TitleScene", 120), 0);
    headless->frames(1);
    EXPECT_EQ(bannerActions(), (std::vector<std::string>{"request Top", "destroy", "request Bottom",
                                                         "destroy", "request Top"}));
    EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1);
}

TEST_F(SceneFlowTest, GameOverThenContinueStaysInTheGameWithoutABanner) {
    startGameFromTitle();
    session().GameOver();
    headless->frames(10);
    click("ContinueButton");
    headless->runFor(1);
    EXPECT_EQ(sceneName(), "GameScene");
    EXPECT_FALSE(session().IsGameOver());
    EXPECT_EQ(bannerActions(),
              (std::vector<std::string>{"request Top", "destroy", "request Bottom", "destroy"}));
}

TEST_F(SceneFlowTest, LosingFocusPausesTimeAndSoundAndLeavesAGameOversTimeScaleAlone) {
    startGameFromTitle();
    session().GameOver();
    headless->frames(2);
    const auto frameBefore = frame();
    const double timeBefore = engine().clock().unscaledTime();

    engine().setPaused(true);
    EXPECT_TRUE(headless->audio().paused());
    // None of these 120 frames may count, nor be caught up later: after the pause the counter
    // stands exactly 60 higher.
    headless->frames(120);
    EXPECT_EQ(frame(), frameBefore);
    EXPECT_EQ(engine().clock().unscaledTime(), timeBefore);

    engine().setPaused(false);
    EXPECT_FALSE(headless->audio().paused());
    headless->frames(60);
    // Resuming must not set the scale back to 1, or the lost game would run on.
    EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0);
    EXPECT_TRUE(session().IsGameOver());
    EXPECT_EQ(frame(), frameBefore + 60);
}

TEST_F(SceneFlowTest, APauseHoldsAFadeWhereItIs) {
    open("TitleScene");
    headless->frames(13);
    const float alpha = fadeAlpha();
    engine().setPaused(true);
    headless->frames(60);
    EXPECT_EQ(fadeAlpha(), alpha);
    engine().setPaused(false);
    headless->runFor(0.5);
    EXPECT_NEAR(fadeAlpha(), 0, 1e-5f);
}

TEST_F(SceneFlowTest, TheLastAreasTallyRollsTheCreditsAndTheirReturnOpensTheTitle) {
    startGameFromTitle();
    session().SetStage(8);
    session().NextStage();
    const auto cameraObject = [&] { return &engine::Camera::main(scene())->gameObject(); };
    // Waits at most 2400 frames, 40 seconds, for scrolling to begin; only then is the camera
    // lifted, keeping its x and z.
    for (int i = 0; i < 60 * 40 && session().ScrollSpeedNow() == 0; ++i) {
        headless->frames(1);
    }
    const engine::Vec3 p = cameraObject()->position();
    cameraObject()->setPosition({p.x, 289.9f, p.z});
    ASSERT_GT(framesUntilScene("EndingScene", 60 * 20), 0);
    headless->runFor(5);
    click("ReturnButton");
    EXPECT_EQ(framesUntilScene("TitleScene", 400), 300);
}

} // namespace
} // namespace game::testing
