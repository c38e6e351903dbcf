/*
 * Checks the Item and Medal pickups by placing them in a running scene and stepping it frame by
 * frame. A parameterised test records each pickup's sideways path, then lifts the camera until the
 * pickup has dropped below the view and is gone. A second test follows a medal that is first shot
 * at, which changes nothing, and then touched, which scores. Both tests take an engine::Ref at the
 * start and read it later to learn whether the pickup still exists.
 */
#include "pickups/BonusController.h"
#include "pickups/ItemController.h"
#include "support/AirFixture.h"

#include <algorithm>
#include <ostream>

namespace {

class PickupTest : public air::AirFixture {};

// Both pickups lie at the scene's top level and drift down the screen with the ground; the item
// swings from side to side round where it came, left first, once every four seconds.
struct PickupCase {
    const char* pickup;
    float swing;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PickupCase; without it a failure would print the struct as raw bytes.
void PrintTo(const PickupCase& c, std::ostream* os) {
    *os << c.pickup;
}

class PickupDriftTest : public PickupTest, public testing::WithParamInterface<PickupCase> {};

TEST_P(PickupDriftTest, SwingsByItsRadiusAndGoesOnlyBelowTheView) {
    const PickupCase& c = GetParam();
    // Parked in the lower left corner, away from the path between x = 2 and x = 8, so that the
    // helicopter does not collect the pickup.
    player().setPosition({-6, -6, 0});
    engine::GameObject& pickup = scene().instantiate(prefab(c.pickup), {5, 0, 0}, 0);
    engine::Ref<engine::GameObject> alive(&pickup);
    float lowest = 5;
    float highest = 5;
    std::vector<float> xs;
    for (int frame = 1; frame <= 240; ++frame) {
        headless().frames(1);
        ASSERT_TRUE(alive);
        xs.push_back(pickup.position().x);
        lowest = std::min(lowest, xs.back());
        highest = std::max(highest, xs.back());
    }
    EXPECT_NEAR(lowest, 5 - c.swing, 0.01);
    EXPECT_NEAR(highest, 5 + c.swing, 0.01);
    if (c.swing > 0) {
        // xs[n] is the position after n + 1 frames, so index 14 is a quarter of a second in and
        // index 59 one full second.
        EXPECT_LT(xs[14], 5) << "left first";
        EXPECT_NEAR(xs[59], 5 - c.swing, 0.01) << "a quarter of the way round after a second";
        EXPECT_NEAR(xs[179], 5 + c.swing, 0.01);
        EXPECT_NEAR(xs[239], 5, 0.01) << "back in the middle after four seconds";
    }
    EXPECT_FLOAT_EQ(pickup.position().y, 0) << "it keeps its height in the world";
    // The camera moves rather than the pickup, which stays at height 0. The border counts as
    // inside, so one hundredth of a unit more is what removes it.
    camera().setPosition({0, game::GameManager::DisappearBorderY, 0});
    headless().frames(1);
    EXPECT_TRUE(alive) << "exactly on the border stays";
    camera().setPosition({0, game::GameManager::DisappearBorderY + 0.01f, 0});
    headless().frames(1);
    EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PickupDriftTest,
                         testing::Values(PickupCase{"Item", 3}, PickupCase{"Medal", 0}),
                         [](const testing::TestParamInfo<PickupCase>& row) {
                             return std::string(row.param.pickup);
                         });

TEST_F(PickupTest, MedalCountsOnlyWhenTheHelicopterTouchesIt) {
    player().setPosition({-6, -6, 0});
    engine::GameObject& medal = scene().instantiate(prefab("Medal"), {0, 0, 0}, 0);
    engine::Ref<engine::GameObject> alive(&medal);
    // The shot is put right on the medal and gets two frames to act, so a medal that could be shot
    // would be gone or have scored by the checks below.
    shotAt({0, 0, 0});
    headless().frames(2);
    ASSERT_TRUE(alive);
    EXPECT_EQ(session().Score(), 0);
    player().setPosition({0, 0, 0});
    headless().frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(session().Score(), 500);
    EXPECT_EQ(session().BonusCount(), 1);
    EXPECT_EQ(count("bonus"), 1u);
    const auto sounds = events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["effect"], "Bonus");
    EXPECT_FLOAT_EQ(sounds[0]["volume"].get<float>(), 0.5f);
}

} // namespace
