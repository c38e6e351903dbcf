/*
 * Checks starts that skip the beginning of the game, either at a height within a stage or at a
 * named stage. The fixtures differ only in their launch options; the base class loads the scene
 * with them, and the tests look at the camera, the player, the spawners left and the recorded
 * spawn events.
 */
#include "GameSceneFixture.h"
#include "player/PlayerState.h"
#include "waves/EnemyManager.h"

namespace game::testing {
namespace {

// Every air spawner left in the scene, waiting or releasing.
std::vector<EnemyManager*> spawners(engine::GameObject& root) {
    std::vector<EnemyManager*> found;
    if (auto* wave = root.getComponent<EnemyManager>()) {
        found.push_back(wave);
    }
    // Goes down the whole tree, so spawners nested at any depth are found, each parent before its
    // children.
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        for (EnemyManager* wave : spawners(root.child(i))) {
            found.push_back(wave);
        }
    }
    return found;
}

// A designer's start part-way up the air test stage, whose waves sit from y 13 to 81.
class PartWayStartTest : public GameSceneTest {
  protected:
    static constexpr float At = 40;
    LaunchOptions launchOptions() const override {
        LaunchOptions options = onStage("airtest");
        options.at = At;
        return options;
    }
};

TEST_F(PartWayStartTest, StartsInFlightAtTheHeightWithTheWavesBelowItGone) {
    headless->frames(1);
    // The tolerance leaves room for the scroll during the frames already run.
    EXPECT_NEAR(camera().position().y, At, 0.1);
    EXPECT_FLOAT_EQ(session().ScrollSpeedNow(), 1.6f);
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateMove());
    EXPECT_EQ(player().gameObject().find("Body")->localScale(), (engine::Vec3{1, 1, 1}));

    int waiting = 0;
    int released = 0;
    for (EnemyManager* wave : spawners(engine().scene()->root())) {
        const float y = wave->gameObject().position().y;
        if (wave->IsRunning()) {
            ++released;
        } else {
            ++waiting;
            // A spawner still waiting must lie beyond the border ahead of the camera; one lower
            // down should have been released or removed.
            EXPECT_GE(y, At + GameManager::AppearanceBorderY);
        }
    }
    // The waves just above the start wake at once; the ones further up wait for the camera.
    EXPECT_GT(released, 0);
    // Both counts must be above zero, or the loop could pass without having tested either kind.
    EXPECT_GT(waiting, 0);
    const auto units = eventsNamed("spawn");
    EXPECT_FALSE(units.empty());
    for (const auto& unit : units) {
        EXPECT_GE(unit["y"].get<float>(), At - 6.5f) << unit;
    }
}

class NamedStageStartTest : public GameSceneTest {
  protected:
    LaunchOptions launchOptions() const override { return onStage("Stage3"); }
};

TEST_F(NamedStageStartTest, AStageOfTheGameIsItsAreaAndGoesOnToTheNext) {
    EXPECT_EQ(session().Stage(), 3);
    EXPECT_EQ(session().CurrentStage()->name(), "Stage3");
    // The stage has to be scrolling first, because the skip only puts the camera at 289.9 and the
    // scroll must carry it over the end.
    ASSERT_TRUE(runUntil([&] { return session().ScrollSpeedNow() > 0; }, 12));
    skipToStageEnd();
    ASSERT_TRUE(runUntil([&] { return session().Stage() == 4; }, 2));
    EXPECT_EQ(session().CurrentStage()->name(), "Stage4");
}

} // namespace
} // namespace game::testing
