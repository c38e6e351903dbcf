#include "BossFixture.h"
#include "bosses/Boss1Controller.h"
#include "bosses/Boss2Controller.h"
#include "bosses/Boss3Controller.h"
#include "bosses/Boss4Controller.h"

#include <cmath>
#include <ostream>

namespace {

using engine::Vec3;
using Mounts = std::set<std::string>;

class SkyBossTest : public bosses::BossFixture {};

// One frame of a patrolling boss at a height: the gun mounts it sets firing and the vertical
// direction it leaves. Boss4's middle band ends at 3.0, the others' at 3.5; a boss first primed
// at 0.5 heads up, so a top band that turns it is seen.
struct BandCase {
    const char* boss;
    float primeY;
    float y;
    Mounts firing;
    float directionY;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.boss << " at " << c.y;
}

class SkyBossBandTest : public SkyBossTest, public testing::WithParamInterface<BandCase> {};

TEST_P(SkyBossBandTest, FiresTheBandsActionsAndTurnsAtTheEnds) {
    const BandCase& c = GetParam();
    auto& boss = patrollingAt(c.boss, c.primeY);
    if (c.primeY != 1.2f) {
        headless().frames(1);
        ASSERT_EQ(boss.DirectionY(), 1);
    }
    moveTo(boss, c.y);
    headless().frames(1);
    EXPECT_EQ(firing(boss, {"BackCannon", "MiddleCannon", "FrontCannon", "MissileCannon"}),
              c.firing);
    EXPECT_EQ(boss.DirectionY(), c.directionY);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheBounds, SkyBossBandTest,
    testing::Values(
        BandCase{"Boss1", 1.2f, 4.5f, {"BackCannon", "MissileCannon"}, -1},
        BandCase{"Boss1", 1.2f, 4.45f, {}, -1},
        BandCase{"Boss1", 1.2f, 3.5f, {"MiddleCannon", "FrontCannon"}, -1},
        BandCase{"Boss1", 1.2f, 1.5f, {"MiddleCannon", "FrontCannon"}, -1},
        BandCase{"Boss1", 1.2f, 1.45f, {}, -1}, BandCase{"Boss1", 1.2f, 1.0f, {"BackCannon"}, 1},
        BandCase{"Boss2", 0.5f, 4.5f, {"MissileCannon"}, -1},
        BandCase{"Boss2", 0.5f, 3.5f, {"FrontCannon"}, 1}, BandCase{"Boss2", 1.2f, 1.0f, {}, 1},
        BandCase{"Boss3", 1.2f, 4.5f, {"BackCannon"}, -1},
        BandCase{"Boss3", 1.2f, 3.5f, {"FrontCannon"}, -1},
        BandCase{"Boss3", 1.2f, 1.0f, {"BackCannon"}, 1}, BandCase{"Boss4", 0.5f, 4.5f, {}, -1},
        BandCase{"Boss4", 0.5f, 3.05f, {}, 1}, BandCase{"Boss4", 0.5f, 3.0f, {"FrontCannon"}, 1},
        BandCase{"Boss4", 0.5f, 1.5f, {"FrontCannon"}, 1}, BandCase{"Boss4", 0.5f, 1.0f, {}, 1}));

TEST_F(SkyBossTest, DescendsUntilBelowTwoThenPatrolsAtOnce) {
    auto& boss = bossAt("Boss1", {0, 2, 0});
    headless().frames(1);
    const float dt = engine().clock().delta();
    EXPECT_TRUE(boss.IsAppearing());
    EXPECT_FLOAT_EQ(boss.gameObject().localPosition().y, 2 - 2 * dt);
    EXPECT_TRUE(firing(boss, {"MiddleCannon", "FrontCannon"}).empty());
    headless().frames(1);
    EXPECT_FALSE(boss.IsAppearing());
    EXPECT_FLOAT_EQ(boss.gameObject().localPosition().y, 2 - 2 * dt - 0.5f * dt);
    EXPECT_EQ(firing(boss, {"MiddleCannon", "FrontCannon"}),
              (Mounts{"MiddleCannon", "FrontCannon"}));
}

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

TEST_F(SkyBossTest, ADashAtEqualXGoesLeftAndANewOneStartsOnceNearlyStopped) {
    // The helicopter right below the boss as its first patrol frame starts a dash.
    player().setPosition({0, -6, 0});
    auto& boss = static_cast<game::Boss2Controller&>(patrollingAt("Boss2", 1.2f));
    EXPECT_EQ(boss.DirectionX(), -1);
    EXPECT_EQ(boss.SpeedX(), game::Boss2Controller::MinimumSpeed);
    // The helicopter moves to the right; the dash runs out before the boss turns to it.
    player().setPosition({5, -6, 0});
    int frames = 0;
    while (boss.SpeedX() >= 0.1f && frames < 1000) {
        EXPECT_EQ(boss.DirectionX(), -1);
        headless().frames(1);
        ++frames;
    }
    const float dt = engine().clock().delta();
    EXPECT_NEAR(static_cast<float>(frames) * dt, 2.9f, 2 * dt)
        << "three units a second, losing one a second";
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

TEST_F(SkyBossTest, Boss4sRingIsSixteenFromEveryMuzzleOneOfThemAimed) {
    auto& boss = patrollingAt("Boss4", 2.5f);
    headless().frames(1);
    const auto fired = events("fire");
    const engine::GameObject& mount = *boss.gameObject().find("FrontCannon");
    ASSERT_EQ(fired.size(), 16 * mount.childCount());
    const float dx = player().position().x - fired[0]["x"].get<float>();
    const float dy = player().position().y - fired[0]["y"].get<float>();
    const float aimed = std::atan2(dy, dx) * engine::RadToDeg;
    EXPECT_NEAR(fired[0]["degree"].get<float>(), aimed, 1e-3f);
}

} // namespace
