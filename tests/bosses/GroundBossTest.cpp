/*
 * Checks which turrets must be down, and at which height, before a gun on a ground boss's hull
 * opens fire. Each row goes through the same steps: start the boss patrolling, shoot down the
 * row's turrets, move it to the row's height, run one frame and ask whether the gun is firing.
 */
#include "BossFixture.h"

#include <ostream>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

class GroundBossTest : public bosses::BossFixture {};

// These name the turret bodies that get shot down, not the "/Cannon" children that fire.
const Paths BackTurrets{"BackCannonBodyLeft", "BackCannonBodyRight"};
const Paths FrontTurrets{"FrontCannonBodyLeft", "FrontCannonBodyRight"};
const Paths MiddleTurrets{"MiddleCannonBodyLeft", "MiddleCannonBodyRight"};

// Appends to its own copy of the left list, so the shared constants stay unchanged when rows
// combine them.
Paths operator+(Paths a, const Paths& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A gun of the hull's own that opens up only once certain turrets are down: the turrets shot
// down, the height the boss patrols at, and whether the gun then fires.
struct GateCase {
    const char* boss;
    Paths shotDown;
    // Height can decide alone: with both back turrets down, GroundBoss2's missile gun fires at 4.6
    // but not at 2.5.
    float y;
    const char* gun;
    bool fires;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.boss << " " << c.gun << " at " << c.y << " with " << c.shotDown.size() << " down";
}

class GroundBossGateTest : public GroundBossTest, public testing::WithParamInterface<GateCase> {};

// Rows with a turret too few pin the gate from below: GroundBoss3 with five of its six turrets
// down must keep its front gun silent.
TEST_P(GroundBossGateTest, MainGunsWaitForTheirTurrets) {
    const GateCase& c = GetParam();
    auto& boss = patrollingAt(c.boss, 1.2f);
    shootDown(boss, c.shotDown);
    moveTo(boss, c.y);
    // The move alone runs no boss logic; this frame lets the boss react to its new height.
    headless().frames(1);
    // Only one gun is asked about, so the result holds one entry or none.
    EXPECT_EQ(firing(boss, {c.gun}).size(), c.fires ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Turrets, GroundBossGateTest,
    testing::Values(
        GateCase{"GroundBoss1", {}, 2.5f, "FrontCannon", false},
        GateCase{"GroundBoss1", {"FrontCannonBodyLeft"}, 2.5f, "FrontCannon", false},
        GateCase{"GroundBoss1", FrontTurrets, 2.5f, "FrontCannon", true},
        GateCase{"GroundBoss2", {"BackCannonBodyLeft"}, 4.6f, "MissileCannon", false},
        GateCase{"GroundBoss2", BackTurrets, 4.6f, "MissileCannon", true},
        GateCase{"GroundBoss2", BackTurrets, 2.5f, "MissileCannon", false},
        GateCase{"GroundBoss2", MiddleTurrets + FrontTurrets, 2.5f, "FrontCannon", true},
        GateCase{"GroundBoss2", FrontTurrets, 2.5f, "FrontCannon", false},
        GateCase{"GroundBoss3", BackTurrets + MiddleTurrets + Paths{"FrontCannonBodyLeft"}, 2.5f,
                 "FrontCannon", false},
        GateCase{"GroundBoss3", BackTurrets + MiddleTurrets + FrontTurrets, 1.2f, "FrontCannon",
                 true},
        GateCase{"GroundBoss3", BackTurrets + MiddleTurrets + FrontTurrets, 4.3f, "FrontCannon",
                 true},
        GateCase{"GroundBoss4", {}, 2.5f, "FrontCannon", true},
        GateCase{"GroundBoss4", {}, 4.3f, "FrontCannon", false}));

} // namespace
