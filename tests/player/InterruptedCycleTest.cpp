#include "GameSceneFixture.h"
#include "player/PlayerState.h"

namespace game::testing {
namespace {

// A hit must not stall the stage cycle: a hit during the take-off ends it, the new helicopter
// comes up flying and the scroll starts as soon as it is in view; a hit during the landing hands
// back to the landing, which goes on to the next take-off.
class InterruptedCycleTest : public GameSceneTest {
  protected:
    void hit() {
        engine::GameObject& enemy = engine().scene()->createObject("Enemy");
        enemy.setTag("Enemy");
        player().onContact(enemy);
    }
    bool scrolling() { return session().ScrollSpeedNow() > 0; }
    engine::Vec3 bodyScale() { return player().gameObject().find("Body")->localScale(); }
};

TEST_F(InterruptedCycleTest, AHitDuringTakeOffGivesControlBackOnceTheHelicopterIsUp) {
    // Hits early in the spin-up, late in it, and during the climb.
    for (const int frame : {60, 420, 510}) {
        SCOPED_TRACE(frame);
        headless = std::make_unique<engine::HeadlessEngine>(LoadedContent::get().content,
                                                            LoadedContent::get().registry);
        (*headless)->events().setRecording(true);
        (*headless)->loadSceneNow("GameScene");
        headless->frames(1);
        // The helicopter stands idle for seconds after it is up: no wave of the area may hit it.
        playfield::removeSpawnersBelow(*session().CurrentStage(),
                                       GameManager::StageChangePositionY);
        headless->frames(frame - 1);
        hit();
        const double hitAt = now();
        // One second below the view, then the rise from -10 to -1 at 5 units a second.
        ASSERT_TRUE(runUntil([&] { return scrolling(); }, 4));
        EXPECT_NEAR(now() - hitAt, 2.8, 0.1);
        headless->frames(2);
        EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateMove());
        EXPECT_EQ(bodyScale(), (engine::Vec3{1, 1, 1}));

        // The take-off that was cut short leaves the helicopter alone and starts nothing more.
        headless->frames(10 * 60);
        EXPECT_EQ(bodyScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_EQ(eventsNamed("scroll").size(), 1u);
        EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateMove());

        // The next area's take-off runs in full rather than ending on a stale flag.
        skipToStageEnd();
        ASSERT_TRUE(runUntil([&] { return session().Stage() == 2; }, 2));
        ASSERT_TRUE(runUntil(
            [&] { return player().CurrentState() == PlayerState::PlayerStateTakeOff(); }, 30));
        const double takeOffAt = now();
        ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
        EXPECT_NEAR(now() - takeOffAt, 9, 0.1);
        EXPECT_EQ(bodyScale(), (engine::Vec3{1, 1, 1}));
    }
}

TEST_F(InterruptedCycleTest, AHitInTheFrameAfterTheTakeOffEndedLeavesTheNextTakeOffWhole) {
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 10));
    ASSERT_EQ(player().CurrentState(), PlayerState::PlayerStateTakeOff());
    hit();
    ASSERT_TRUE(
        runUntil([&] { return player().CurrentState() == PlayerState::PlayerStateMove(); }, 4));
    skipToStageEnd();
    ASSERT_TRUE(runUntil([&] { return session().Stage() == 2; }, 2));
    ASSERT_TRUE(
        runUntil([&] { return player().CurrentState() == PlayerState::PlayerStateTakeOff(); }, 30));
    const double takeOffAt = now();
    ASSERT_TRUE(runUntil([&] { return !scrolling(); }, 1));
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
    EXPECT_NEAR(now() - takeOffAt, 9, 0.1);
}

TEST_F(InterruptedCycleTest, AHitDuringLandingStillTakesOffAfterwards) {
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 10));
    player().gameObject().setLocalPosition({3, 4, 0});
    skipToStageEnd();
    ASSERT_TRUE(runUntil([&] { return session().Stage() == 2; }, 2));
    headless->frames(30);
    hit();
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateRespawn());
    ASSERT_TRUE(
        runUntil([&] { return player().CurrentState() == PlayerState::PlayerStateTakeOff(); }, 30));
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 12));
    headless->frames(2);
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateMove());
}

} // namespace
} // namespace game::testing
