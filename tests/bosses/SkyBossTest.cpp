#include "BossFixture.h"
#include "bosses/Boss1Controller.h"
#include "bosses/Boss2Controller.h"
#include "bosses/Boss4Controller.h"

#include <cmath>
#include <ostream>

namespace {

using engine::Vec3;

class SkyBossTest : public bosses::BossFixture {};

// Follow steering: the helicopter's x against the boss's at 0, and the direction the boss
// then takes; exactly one dead zone away it keeps its course.
struct FollowCase {
    const char* boss;
    float playerX;
    float directionX;
};

void PrintTo(const FollowCase& c, std::ostream* os) {
    *os << c.boss << " with the helicopter at " << c.playerX;
}

class SkyBossFollowTest : public SkyBossTest, public testing::WithParamInterface<FollowCase> {};

TEST_P(SkyBossFollowTest, LeavesTheDeadZoneOnlyStrictlyBeyondIt) {
    const FollowCase& c = GetParam();
    player().setPosition({c.playerX, -6, 0});
    auto& boss = patrollingAt(c.boss, 1.2f);
    const float x = boss.gameObject().position().x;
    headless().frames(1);
    const float dt = engine().clock().delta();
    EXPECT_FLOAT_EQ(boss.gameObject().position().x, x + c.directionX * dt);
}

INSTANTIATE_TEST_SUITE_P(
    DeadZones, SkyBossFollowTest,
    testing::Values(FollowCase{"Boss1", 1.0f, 0}, FollowCase{"Boss1", -1.0f, 0},
                    FollowCase{"Boss1", 1.01f, 1}, FollowCase{"Boss1", -1.01f, -1},
                    FollowCase{"Boss3", 1.5f, 0}, FollowCase{"Boss3", -1.51f, -1}));

TEST_F(SkyBossTest, FollowOvershootsUntilOneDeadZonePast) {
    player().setPosition({2, -6, 0});
    auto& boss = static_cast<game::Boss1Controller&>(patrollingAt("Boss1", 1.2f));
    headless().frames(1);
    EXPECT_EQ(boss.DirectionX(), 1);
    // Passing the helicopter does not turn it back until it is more than one unit past.
    player().setPosition({boss.gameObject().position().x - 0.9f, -6, 0});
    headless().frames(1);
    EXPECT_EQ(boss.DirectionX(), 1);
    player().setPosition({boss.gameObject().position().x - 1.1f, -6, 0});
    headless().frames(1);
    EXPECT_EQ(boss.DirectionX(), -1);
}

TEST_F(SkyBossTest, ADashAtEqualXGoesLeftAndTheNextGoesWhereTheHelicopterIsThen) {
    // The helicopter right below the boss as its first patrol frame starts a dash.
    player().setPosition({0, -6, 0});
    auto& boss = static_cast<game::Boss2Controller&>(patrollingAt("Boss2", 1.2f));
    EXPECT_EQ(boss.DirectionX(), -1);
    EXPECT_EQ(boss.SpeedX(), game::Boss2Controller::MinimumSpeed);
    // The helicopter moves to the right; the dash runs out before the boss turns to it.
    player().setPosition({5, -6, 0});
    for (int frames = 0; boss.SpeedX() >= 0.1f && frames < 1000; ++frames) {
        EXPECT_EQ(boss.DirectionX(), -1);
        headless().frames(1);
    }
    headless().frames(1);
    EXPECT_EQ(boss.DirectionX(), 1);
    EXPECT_EQ(boss.SpeedX(), game::Boss2Controller::MinimumSpeed);
}

TEST_F(SkyBossTest, NoVolleyAfterTheFrameTheDestructionIsSeen) {
    auto& boss = bossAt("Boss4", {0, 1.2f, 0}, {{"_life", 1}});
    headless().frames(1);
    moveTo(boss, 2.5f);
    // Into the burst: its first volley, and a second a second later.
    headless().frames(61);
    ASSERT_FALSE(events("fire").empty());
    shoot(boss, 1);
    headless().frames(1);
    ASSERT_TRUE(boss.IsDestroyed());
    headless().frames(1);
    const std::size_t fired = count("fire");
    const Vec3 at = boss.gameObject().localPosition();
    // Until just before it blows up, and so past the burst's last volley.
    headless().frames(200);
    EXPECT_EQ(count("fire"), fired);
    EXPECT_EQ(boss.gameObject().localPosition(), at) << "a shot-down boss no longer moves";
}

} // namespace
