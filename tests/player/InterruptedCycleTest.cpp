#include "GameSceneFixture.h"
#include "player/PlayerState.h"

namespace game::testing {
namespace {

// A hit during take-off or landing must not stall the stage cycle: the respawn hands back to
// the interrupted state, whose own end goes on to the scroll.
class InterruptedCycleTest : public GameSceneTest {
  protected:
    void hit() {
        engine::GameObject& enemy = engine().scene()->createObject("Enemy");
        enemy.setTag("Enemy");
        player().onContact(enemy);
    }
    bool scrolling() { return session().ScrollSpeedNow() > 0; }
};

TEST_F(InterruptedCycleTest, AHitDuringTakeOffStillStartsTheScrollAndTheNextTakeOff) {
    headless->frames(180);
    hit();
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 10));
    EXPECT_NEAR(now(), 9, 2 * Frame);
    headless->frames(2);
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateMove());

    // The next area's take-off runs in full rather than ending on a stale flag.
    skipToStageEnd();
    ASSERT_TRUE(runUntil([&] { return session().Stage() == 2; }, 2));
    ASSERT_TRUE(runUntil([&] { return scrolling(); }, 40));
    EXPECT_EQ(eventsNamed("scroll").back()["speed"], 1.6);
    EXPECT_EQ(player().gameObject().localScale(), (engine::Vec3{1, 1, 1}));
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
