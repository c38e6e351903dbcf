#include "BossFixture.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

class GroundBossTest : public bosses::BossFixture {
  protected:
    void shootDown(game::BossController& boss, const Paths& turrets) {
        for (const std::string& turret : turrets) {
            engine::GameObject* object = boss.gameObject().find(turret);
            ASSERT_NE(object, nullptr) << turret;
            scene().destroy(*object);
        }
        headless().frames(1);
    }
};

const Paths BackTurrets{"BackCannonBodyLeft", "BackCannonBodyRight"};
const Paths FrontTurrets{"FrontCannonBodyLeft", "FrontCannonBodyRight"};
const Paths MiddleTurrets{"MiddleCannonBodyLeft", "MiddleCannonBodyRight"};

Paths operator+(Paths a, const Paths& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A gun of the hull's own that opens up only once certain turrets are down: the turrets shot
// down, the height the boss patrols at, and whether the gun then fires.
struct GateCase {
    const char* boss;
    Paths shotDown;
    float y;
    const char* gun;
    bool fires;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.boss << " " << c.gun << " at " << c.y << " with " << c.shotDown.size() << " down";
}

class GroundBossGateTest : public GroundBossTest, public testing::WithParamInterface<GateCase> {};

TEST_P(GroundBossGateTest, MainGunsWaitForTheirTurrets) {
    const GateCase& c = GetParam();
    auto& boss = patrollingAt(c.boss, 1.2f);
    shootDown(boss, c.shotDown);
    moveTo(boss, c.y);
    headless().frames(1);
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

// GroundBoss1's main gun, held in its middle band: half a second of volleys, then a cooldown
// of five seconds with the back turrets still up, three once they are down too.
TEST_F(GroundBossTest, GroundBoss1sMainGunRhythmFollowsItsTurrets) {
    for (const auto& [shotDown, period] :
         {std::pair{FrontTurrets, 330}, std::pair{FrontTurrets + BackTurrets, 210}}) {
        SCOPED_TRACE(period);
        auto& boss = patrollingAt("GroundBoss1", 1.2f);
        shootDown(boss, shotDown);
        const engine::GameObject& gun = *boss.gameObject().find("FrontCannon");
        std::vector<int> burstStarts;
        int lastVolley = -1000;
        std::size_t seen = count("fire");
        for (int frame = 0; frame < 750; ++frame) {
            moveTo(boss, 2.5f);
            headless().frames(1);
            const auto fired = events("fire");
            for (std::size_t i = seen; i < fired.size(); ++i) {
                const bool fromGun =
                    std::abs(fired[i]["x"].get<float>() - gun.position().x) < 0.01f;
                const int at = fired[i]["frame"].get<int>();
                if (fromGun && at != lastVolley) {
                    if (at - lastVolley > 60) {
                        burstStarts.push_back(at);
                    }
                    lastVolley = at;
                }
            }
            seen = fired.size();
        }
        ASSERT_GE(burstStarts.size(), 3u);
        for (std::size_t i = 1; i < burstStarts.size(); ++i) {
            EXPECT_NEAR(burstStarts[i] - burstStarts[i - 1], period, 1);
        }
        scene().destroy(boss.gameObject());
        headless().frames(1);
    }
}

} // namespace
