/*
 * Plays the ending scene headlessly and follows its credits panel, music and fade. The panel rises
 * to its resting height; a return pressed before that is ignored, and the first one after it
 * starts the fade that leads to the title. The score lines depend on the last finished game, which
 * is shared state that must be set before the scene opens.
 */
#include "ScreenFixture.h"
#include "engine/AudioChannel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/EndingManager.h"
#include "session/Records.h"
#include "sound/AudioManager.h"

#include <optional>

namespace game::testing {
namespace {

class EndingScreenTest : public ScreenTest {
  protected:
    // The one frame run here has already moved the credits, so each test starts one step into the
    // scroll.
    void SetUp() override {
        ScreenTest::SetUp();
        open("EndingScene");
        headless->frames(1);
    }

    engine::GameObject& panel() { return object("Canvas/EndCreditsPanel"); }
    float panelY() { return panel().localPosition().y; }
    float panelHeight() { return panel().getComponent<engine::UiRect>()->size.y; }
    AudioManager& audio() { return *AudioManager::Instance(); }
    // Seconds until the credits reach their height at 100 units a second, from where they are.
    double secondsToRest() { return (panelHeight() - panelY()) / 100.0 + Frame; }
};

TEST_F(EndingScreenTest, PlaysTheEndingMusicOnceAndRaisesTheCreditsAt100UnitsASecondUntilInPlace) {
    const auto& played = headless->audio().played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, "music/Ending");
    EXPECT_FALSE(played.back().loop);
    EXPECT_TRUE(audio().MusicChannel()->isPlaying());

    // The first frame started at -114 and rose one frame's worth.
    EXPECT_NEAR(panelY(), -114 + 100 * Frame, 1e-3f);
    headless->runFor(1);
    EXPECT_NEAR(panelY(), -114 + 100 * (1 + Frame), 1e-2f);
    headless->runFor(secondsToRest());
    // The panel stops on the first frame at or past its height, so it may overshoot by up to one
    // frame's step, about 1.67 units at 60 frames a second.
    const float rest = panelY();
    EXPECT_GE(rest, panelHeight());
    EXPECT_LT(rest, panelHeight() + 100 * Frame + 1e-3f);
    headless->runFor(2);
    EXPECT_EQ(panelY(), rest);
}

TEST_F(EndingScreenTest, ReturnDuringTheScrollDoesNothing) {
    headless->frames(30);
    click("ReturnButton");
    EXPECT_FALSE(audio().IsStopping());
    EXPECT_NEAR(fadeAlpha(), 0, 1e-6f);
    // Six seconds past the end of the scroll is longer than the five a return takes, so a press
    // that was merely held back would show here as a scene change.
    headless->runFor(secondsToRest() + 6);
    EXPECT_EQ(sceneName(), "EndingScene");
    EXPECT_NEAR(fadeAlpha(), 0, 1e-6f);
    EXPECT_TRUE(audio().MusicChannel()->isPlaying());
    EXPECT_FLOAT_EQ(audio().MusicChannel()->volume(), 0.5f);
}

TEST_F(EndingScreenTest, SeveralReturnsOnceInPlaceStartOneFadeAndTheTitleFiveSecondsAfterTheFirst) {
    headless->runFor(secondsToRest());
    click("ReturnButton");
    EXPECT_TRUE(audio().IsStopping());
    // The first fade step of 0.02 comes with the click itself; the 120 frames that follow add
    // twenty more, which makes 0.42.
    EXPECT_NEAR(fadeAlpha(), 0.02f, 1e-5f);
    headless->frames(60);
    click("ReturnButton");
    headless->frames(60);
    click("ReturnButton");
    // Twenty steps of 0.02 in two seconds: one fade, not two or three.
    EXPECT_NEAR(fadeAlpha(), 0.42f, 1e-4f);
    // The title is due 300 frames after the first click and 120 have passed; a later click that
    // restarted the wait would make this number larger.
    EXPECT_EQ(framesUntilScene("TitleScene", 400), 300 - 120);
}

TEST_F(EndingScreenTest, ShowsTheFinalScoreAndNewRecordOnlyForARecord) {
    struct Case {
        std::optional<FinishedGame> game;
        bool scoreShown;
        const char* score;
        bool newRecord;
    };
    // Scores are padded with zeros to seven digits, so 98700 shows as 0098700.
    const Case cases[] = {
        {FinishedGame{1234500, true}, true, "FINAL SCORE 1234500", true},
        {FinishedGame{98700, false}, true, "FINAL SCORE 0098700", false},
        // Opened without a game finished (a scene started by name).
        {std::nullopt, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Set before the scene is opened again, because SetUp has already opened it once with
        // whatever game was stored then.
        LastFinishedGame() = c.game;
        restart();
        open("EndingScene");
        headless->frames(1);
        const engine::GameObject& score = object("Canvas/EndCreditsPanel/FinalScore");
        EXPECT_EQ(score.activeSelf(), c.scoreShown);
        if (c.scoreShown) {
            EXPECT_EQ(score.getComponent<engine::Text>()->text, c.score);
        }
        EXPECT_EQ(object("Canvas/EndCreditsPanel/NewRecord").activeSelf(), c.newRecord);
    }
    // The stored game outlives this test, so it is cleared to keep it from later tests in the same
    // process.
    LastFinishedGame().reset();
}

} // namespace
} // namespace game::testing
