#include "GameSceneFixture.h"
#include "ground/GroundCannonController.h"
#include "playfield/Borders.h"
#include "waves/BossManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// What each area's map places, as the camera meets it: the heights at which its waves and
// standing turrets wake, and the boss's.
struct Wakes {
    std::vector<float> units;
    float boss = 0;
};

void collectWakes(engine::GameObject& object, Wakes& wakes) {
    const float wake = object.position().y - playfield::AppearanceBorderY;
    if (object.getComponent<BossManager>() != nullptr) {
        wakes.boss = wake;
    } else if (object.getComponent<playfield::Spawner>() != nullptr ||
               object.getComponent<GroundCannonController>() != nullptr) {
        wakes.units.push_back(wake);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collectWakes(object.child(i), wakes);
    }
}

bool isUnit(const nlohmann::json& event) {
    const std::string name = event["event"];
    const std::string kind = event.value("kind", "");
    return (name == "spawn" && kind != "object") || name == "boss";
}

// Each of the eight areas from its take-off, invincible so that nothing stops the scroll.
class StagePlacementTest : public GameSceneTest, public ::testing::WithParamInterface<int> {
  protected:
    static constexpr double LongestWaitSeconds = 10;

    LaunchOptions launchOptions() const override {
        LaunchOptions options = onStage("Stage" + std::to_string(GetParam()));
        options.invincible = true;
        return options;
    }
};

// The "AREA n" / "GOOD LUCK!" panel stands over the middle of the view: nothing that could come
// out from under it is released or wakes while it shows.
TEST_P(StagePlacementTest, NothingComesWhileTheAreaMessageShows) {
    engine::GameObject* panel = engine().scene()->find("MessagePanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(runUntil([&] { return panel->activeSelf(); }, 15));
    ASSERT_TRUE(runUntil([&] { return !panel->activeSelf(); }, 10));
    for (const nlohmann::json& event : engine().events().recorded()) {
        EXPECT_FALSE(isUnit(event))
            << "Stage" << GetParam() << ": " << event.dump()
            << " before the message ended at camera height " << camera().position().y;
    }
}

// From the take-off to the boss, a new unit (air wave, vehicles, boats, a standing turret) comes
// at least every ten seconds.
TEST_P(StagePlacementTest, NoLongWaitForANewUnitBeforeTheBoss) {
    Wakes wakes;
    collectWakes(*session().CurrentStage(), wakes);
    ASSERT_GT(wakes.boss, 0) << "Stage" << GetParam() << " has no boss";
    ASSERT_TRUE(runUntil([&] { return session().ScrollSpeedNow() > 0; }, 15));
    const float longestClimb = static_cast<float>(LongestWaitSeconds) * session().ScrollSpeedNow();
    std::vector<float> heights = {0, wakes.boss};
    for (const float wake : wakes.units) {
        if (wake < wakes.boss) {
            heights.push_back(wake);
        }
    }
    std::sort(heights.begin(), heights.end());
    for (std::size_t i = 1; i < heights.size(); ++i) {
        EXPECT_LE(heights[i] - heights[i - 1], longestClimb)
            << "Stage" << GetParam() << ": nothing new between camera heights " << heights[i - 1]
            << " and " << heights[i];
    }
}

INSTANTIATE_TEST_SUITE_P(EveryArea, StagePlacementTest, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& area) {
                             return "Stage" + std::to_string(area.param);
                         });

} // namespace
} // namespace game::testing
