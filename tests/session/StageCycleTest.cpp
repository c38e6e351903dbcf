/*
 * Runs the game scene frame by frame from its opening take-off through the climb, the stage end,
 * the landing, the tally and the next take-off, and checks the order and timing of these steps.
 * The tests wait on a condition with runUntil, then compare now() with an earlier time, allowing a
 * few frames because a change is noticed only at a frame's end. They call skipToStageEnd once the
 * scroll has begun. Messages, music, sounds and tallies are read back from recorded events, newest
 * last.
 */
#include "GameSceneFixture.h"
#include "engine/ui/Text.h"
#include "player/PlayerState.h"
#include "sound/AudioManager.h"

#include <fstream>
#include <iterator>

namespace game::testing {
namespace {

class StageCycleTest : public GameSceneTest {
  protected:
    // The speed is zero during take-off and landing, so the first frame on which this holds marks
    // the end of a take-off.
    bool scrolling() { return session().ScrollSpeedNow() > 0; }
    std::string stageName() { return session().CurrentStage()->name(); }
};

TEST_F(StageCycleTest, TakeOffLastsNineSecondsThenTheCameraClimbs) {
    EXPECT_EQ(session().Stage(), 1);
    EXPECT_EQ(stageName(), "Stage1");
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateTakeOff());
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
    // No start time is subtracted, so this relies on the clock standing near zero when the test
    // body begins.
    EXPECT_NEAR(now(), 9.0, 2 * Frame);
    EXPECT_FLOAT_EQ(session().ScrollSpeedNow(), 1.6f);
    headless->frames(1);
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateMove());

    const double start = now();
    const float startY = camera().position().y;
    headless->frames(60);
    // The expected climb comes from the clock's elapsed time, not from the frame count: one second
    // gives 1.6 units.
    EXPECT_NEAR(camera().position().y - startY, 1.6f * (now() - start), 1e-3);
    EXPECT_FLOAT_EQ(session().SkyArea()->position().y, camera().position().y);
}

TEST_F(StageCycleTest, GoodLuckOncePerAreaInsideTheWindowWithTheAreaMusic) {
    ASSERT_TRUE(runUntil([&] { return camera().position().y > 2; }, 20));
    const auto messages = eventsNamed("message");
    // The wait runs on past the window to height 2, so a message repeated on later frames would be
    // counted here.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"], "GOOD LUCK!");
    EXPECT_EQ(messages[0]["area"], 1);
    // The scene's own music 0 started at once and is still playing, so the area's request
    // changes nothing.
    const auto music = eventsNamed("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["index"], 0);
    EXPECT_LT(music[0]["time"].get<double>(), 0.1);
}

TEST_F(StageCycleTest, AFrameJumpingOverTheWindowShowsNothing) {
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
    const engine::Vec3 p = camera().position();
    // At 1.6 units a second a 0.4 s frame climbs 0.64, from 0.99 to 1.63: the camera is below 1 on
    // one frame and above 1.5 on the next, with no frame in between.
    camera().setPosition({p.x, 0.99f, p.z});
    headless->setStep(0.4f);
    headless->frames(1);
    headless->setStep(Frame);
    EXPECT_GT(camera().position().y, 1.5f);
    EXPECT_TRUE(eventsNamed("message").empty());
}

TEST_F(StageCycleTest, StageEndClearsLandsAndTakesOffIntoTheNextArea) {
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
    skipToStageEnd();
    ASSERT_TRUE(runUntil([&] { return session().Stage() == 2; }, 10));
    const double end = now();
    EXPECT_FLOAT_EQ(camera().position().y, 0);
    EXPECT_FLOAT_EQ(session().SkyArea()->position().y, 0);
    EXPECT_FALSE(scrolling());
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateLanding());
    const auto clear = eventsNamed("message").back();
    EXPECT_EQ(clear["text"], "CLEAR!");
    // The message names the area just finished, although Stage() already gives 2.
    EXPECT_EQ(clear["area"], 1);
    // The stage object is looked at one frame after the counter changes, when the new stage is in
    // place.
    headless->frames(1);
    EXPECT_EQ(stageName(), "Stage2");

    // Landing at 2 units a second to the pad point, 8.5 s on the pad, then the 9 s take-off.
    ASSERT_TRUE(
        runUntil([&] { return player().CurrentState() == PlayerState::PlayerStateTakeOff(); }, 20));
    // The comparison is exact, so the landing has to end on the pad point itself and not merely
    // near it.
    EXPECT_EQ(player().gameObject().position(), (engine::Vec3{0, -1, 0}));
    const double landed = now();
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
    EXPECT_NEAR(now() - landed, 9.0, 3 * Frame);
    // Only a lower bound: the flight down to the pad comes on top of the 8.5 s, and its length
    // depends on where the player was.
    EXPECT_GT(landed - end, 8.5);

    // The fade of the first area's music has ended, so the second area gets music 1.
    ASSERT_TRUE(runUntil([&] { return camera().position().y > 1.5f; }, 5));
    const auto music = eventsNamed("music");
    // At least the opening music 0, the stop and music 1; the last two are checked from the end of
    // the list.
    ASSERT_GE(music.size(), 3u);
    EXPECT_EQ(music[music.size() - 2]["action"], "stop");
    EXPECT_EQ(music.back()["index"], 1);
    EXPECT_EQ(eventsNamed("message").back()["text"], "GOOD LUCK!");
    EXPECT_EQ(eventsNamed("message").back()["area"], 2);
}

TEST_F(StageCycleTest, TallyShowsFromEightSecondsForOneSecondPlusMedalsPlusThree) {
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
    for (int i = 0; i < 3; ++i) {
        session().TakeBonus();
    }
    // Read after the medals are taken, so that the difference below holds the tally's points
    // alone.
    const int scoreBefore = session().Score();
    skipToStageEnd();
    ASSERT_TRUE(runUntil([&] { return session().Stage() == 2; }, 10));
    const double end = now();
    auto* panel = engine().scene()->find("Canvas/ResultPanel");
    auto* count =
        engine().scene()->find("Canvas/ResultPanel/BonusCountText")->getComponent<engine::Text>();
    ASSERT_TRUE(runUntil([&] { return panel->activeSelf(); }, 10));
    EXPECT_NEAR(now() - end, 8.0, 2 * Frame);
    EXPECT_EQ(count->text, "03");
    EXPECT_EQ(eventsNamed("tally").back()["medals"], 3);
    ASSERT_TRUE(runUntil([&] { return !panel->activeSelf(); }, 10));
    // With three medals: 8 + 1 + 0.3 + 3 = 12.3 s after the stage end.
    EXPECT_NEAR(now() - end, 8.0 + 1 + 0.1 * 3 + 3, 6 * Frame);
    EXPECT_EQ(count->text, "00");
    // Each of the three medals is worth 1000 points in the tally, which also uses up the count.
    EXPECT_EQ(session().Score(), scoreBefore + 3000);
    EXPECT_EQ(session().StageBonusCount(), 0);
    int bonusSounds = 0;
    for (const auto& e : eventsNamed("sound")) {
        // 0.5 has an exact binary form, so comparing the volume with == is reliable here.
        bonusSounds += e["effect"] == "Bonus" && e["volume"] == 0.5 ? 1 : 0;
    }
    EXPECT_EQ(bonusSounds, 3);
}

// The game scene's stage list is every area and then the landing: the tally after the last
// but one of its stages leads to the ending, however many it holds.
TEST_F(StageCycleTest, AreaNIsTemplateNMinusOneAndTheLastTallyLoadsTheEnding) {
    std::ifstream sceneFile(SKYROTOR_SOURCE_DIR "/content/scenes/GameScene.json");
    const std::string scene{std::istreambuf_iterator<char>(sceneFile), {}};
    const nlohmann::json manager = nlohmann::json::parse(scene).at("objects");
    std::vector<std::string> stages;
    for (const auto& object : manager) {
        // An object without components yields an empty array instead of throwing.
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            if (component.contains("_stagePrefabs")) {
                stages = component["_stagePrefabs"].get<std::vector<std::string>>();
            }
        }
    }
    ASSERT_GE(stages.size(), 2u);
    // The last entry is the landing, not an area: a list of nine stages gives 8.
    const int lastArea = static_cast<int>(stages.size()) - 1;
    for (int area = 1; area <= lastArea; ++area) {
        EXPECT_EQ(stageName(), stages[static_cast<std::size_t>(area - 1)]);
        // From the second area on, this wait spans the landing, the time on the pad and the
        // take-off, hence the longer limit.
        ASSERT_TRUE(runUntil([&] { return scrolling(); }, 40)) << "area " << area;
        skipToStageEnd();
        ASSERT_TRUE(runUntil([&] { return session().Stage() == area + 1; }, 10));
        headless->frames(1);
        EXPECT_FALSE(engine().pendingScene().has_value());
    }
    EXPECT_EQ(stageName(), stages.back());
    // Set after the last area has ended but before its tally finishes, since that tally is what
    // saves the score.
    session().SetScore(123456);
    ASSERT_TRUE(runUntil([&] { return engine().scene()->name() == "EndingScene"; }, 15));
    // The final tally stores the score that is the high score.
    EXPECT_EQ(headless->memoryStore().saved().value("HighScoreNormal", 0), 123456);
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

} // namespace
} // namespace game::testing
