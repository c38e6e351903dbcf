#include "engine/Sprite.h"
#include "ground/GroundBossCannonController.h"
#include "ground/GroundEnemyCannon1Controller.h"
#include "ground/Turrets.h"
#include "playfield/SixteenStep.h"
#include "support/AirFixture.h"
#include "weapons/Cannon.h"

#include <cmath>
#include <ostream>

namespace {

using engine::Vec3;
using game::CannonController;

class TurretTest : public air::AirFixture {
  protected:
    // A standing turret of the content, placed in the ground at a world position.
    CannonController& standingAt(const std::string& name, Vec3 at,
                                 const nlohmann::json& fields = {}) {
        return *scene()
                    .instantiate(fields.empty() ? prefab(name) : templateWith(name, fields), at, 0)
                    .getComponent<CannonController>();
    }
    // A carried turret as a vehicle holds it: under a body that may be turned, its gun mount on
    // the child "Cannon" with one muzzle below it.
    template <class T> T& carriedAt(Vec3 at, float bodyRotation = 0) {
        engine::GameObject& body = scene().createObject("Body");
        body.setPosition(at);
        body.setLocalRotation(bodyRotation);
        engine::GameObject& turret = scene().createObject("CannonBody", &body);
        engine::GameObject& mount = scene().createObject("Cannon", &turret);
        mount.addComponent<game::Cannon>().SetBulletPrefab(&prefab("EnemyBullet"));
        scene().createObject("Muzzle1", &mount).setLocalPosition({0, -0.6f, 0});
        return turret.addComponent<T>();
    }
    // A boss's turret as a ground boss carries it.
    CannonController& bossTurretAt(Vec3 at) {
        engine::GameObject& object = scene().createObject("BossTurret");
        object.setPosition(at);
        object.addComponent<engine::CircleCollider>().radius = 0.5f;
        engine::GameObject& mount = scene().createObject("Cannon", &object);
        mount.addComponent<game::Cannon>().SetBulletPrefab(&prefab("EnemyBullet"));
        scene().createObject("Muzzle1", &mount).setLocalPosition({0, -0.6f, 0});
        return object.addComponent<game::GroundBossCannonController>();
    }
    // Every turret class by its name: the standing ones from the content, the others as their
    // carriers hold them.
    CannonController& turretAt(const std::string& name, Vec3 at) {
        if (name == "GroundEnemyCannon1") {
            return carriedAt<game::GroundEnemyCannon1Controller>(at);
        }
        if (name == "GroundEnemyCannon2") {
            return carriedAt<game::GroundEnemyCannon2Controller>(at);
        }
        if (name == "GroundEnemyCannon3") {
            return carriedAt<game::GroundEnemyCannon3Controller>(at);
        }
        if (name == "GroundEnemyCannon4") {
            return carriedAt<game::GroundEnemyCannon4Controller>(at);
        }
        if (name == "GroundBossCannon") {
            return bossTurretAt(at);
        }
        return standingAt(name, at);
    }
    // The frames (counted from the first run here) in which a gun mount fired.
    std::vector<int> fireFrames(int frames) {
        const auto start = static_cast<int>(engine().clock().frame());
        const std::size_t before = count("fire");
        headless().frames(frames);
        std::vector<int> found;
        const auto fired = events("fire");
        for (std::size_t i = before; i < fired.size(); ++i) {
            found.push_back(fired[i]["frame"].get<int>() - start);
        }
        return found;
    }
};

// Each turret class's tabled numbers as a player meets them: how near the helicopter must come,
// and how long the turret then waits between its single aimed shots.
struct TurretCase {
    const char* turret;
    // 0: it never fires by itself.
    float searchDistance;
    // 0: one shot in its whole life.
    float cooldownSeconds;
};

void PrintTo(const TurretCase& c, std::ostream* os) {
    *os << c.turret;
}

class TurretClassTest : public TurretTest, public testing::WithParamInterface<TurretCase> {};

TEST_P(TurretClassTest, FiresSingleAimedShotsAtItsRangeAndCadence) {
    const TurretCase& c = GetParam();
    const Vec3 at{0, 3, 0};
    const float reach = c.searchDistance > 0 ? c.searchDistance : 3;
    player().setPosition({at.x, at.y - reach - 0.02f, 0});
    CannonController& turret = turretAt(c.turret, at);
    EXPECT_TRUE(fireFrames(60).empty()) << "just out of range it only searches";

    // Exactly at the search distance counts as in range; the first frame there only switches.
    player().setPosition({at.x, at.y - reach, 0});
    const int window =
        c.cooldownSeconds > 0 ? static_cast<int>(c.cooldownSeconds * 60) * 2 + 10 : 600;
    const std::vector<int> frames = fireFrames(window);
    if (c.searchDistance == 0) {
        EXPECT_TRUE(frames.empty()) << "the boss fires its mount, not the turret";
    } else if (c.cooldownSeconds == 0) {
        EXPECT_EQ(frames, std::vector<int>{2}) << "one shot attempt in its life";
    } else {
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0], 2);
        const int cooldown = static_cast<int>(std::lround(c.cooldownSeconds * 60));
        for (std::size_t i = 1; i < frames.size(); ++i) {
            // A burst of one: nothing between two cooldowns, the next at the first burst frame
            // after one ends.
            EXPECT_GE(frames[i] - frames[i - 1], cooldown + 1);
            EXPECT_LE(frames[i] - frames[i - 1], cooldown + 2);
        }
    }

    // Aimed from the gun mount at wherever the helicopter is, one projectile a muzzle.
    player().setPosition({at.x + 2.5f, at.y - 4, 0});
    const std::size_t before = count("fire");
    headless().frames(c.cooldownSeconds > 0 ? static_cast<int>(c.cooldownSeconds * 60) + 4 : 4);
    const auto fired = events("fire");
    if (c.cooldownSeconds > 0) {
        ASSERT_EQ(fired.size(), before + 1);
        const Vec3 mount = turret.gameObject().find("Cannon")->position();
        const float aimed = game::Cannon::ComputeTargetDegree(player().position(), mount);
        EXPECT_NEAR(fired.back()["degree"].get<float>(), aimed, 1e-3f);
    } else {
        EXPECT_EQ(fired.size(), before);
    }
    EXPECT_FLOAT_EQ(turret.gameObject().rotation(),
                    game::sixteenStepRotation(game::Cannon::ComputeTargetDegree(
                        player().position(), turret.gameObject().position())))
        << "turned toward the helicopter";
}

INSTANTIATE_TEST_SUITE_P(
    EveryClass, TurretClassTest,
    testing::Values(TurretCase{"GroundCannon1", 10, 3}, TurretCase{"GroundCannon2", 10, 5},
                    TurretCase{"GroundEnemyCannon1", 8, 0}, TurretCase{"GroundEnemyCannon2", 10, 5},
                    TurretCase{"GroundEnemyCannon3", 10, 3},
                    TurretCase{"GroundEnemyCannon4", 10, 5}, TurretCase{"GroundBossCannon", 0, 0}),
    [](const testing::TestParamInfo<TurretCase>& row) { return std::string(row.param.turret); });

TEST_F(TurretTest, AimIsOneOfSixteenStepsInWorldTermsWhateverTheCarrierShows) {
    // No player position gives an exact half step through atan2, so the halves are checked on
    // the step itself: 11.25 and 33.75 degrees (after the quarter turn) go to the even steps.
    EXPECT_FLOAT_EQ(game::sixteenStepRotation(11.25f - 90), 0);
    EXPECT_FLOAT_EQ(game::sixteenStepRotation(33.75f - 90), 45);
    struct Case {
        Vec3 player;
        float rotation;
    };
    // The turret sits at (0, 3); its sprite points down at rotation 0.
    const std::vector<Case> cases{
        {{0, -3, 0}, 0},  {{0, 9, 0}, 180}, {{5, 3, 0}, 90},     {{-5, 3, 0}, 270},
        {{5, 8, 0}, 135}, {{1, -7, 0}, 0},  {{4, -7, 0}, 22.5f},
    };
    auto& onStraightBody = carriedAt<game::GroundEnemyCannon2Controller>({0, 3, 0});
    auto& onTurnedBody = carriedAt<game::GroundEnemyCannon2Controller>({0, 3, 0}, 112.5f);
    for (const Case& c : cases) {
        player().setPosition(c.player);
        headless().frames(1);
        for (auto* turret : {&onStraightBody, &onTurnedBody}) {
            float shown = turret->gameObject().rotation();
            shown = std::fmod(shown + 360.0f, 360.0f);
            EXPECT_NEAR(shown, c.rotation, 1e-3) << c.player.x << "," << c.player.y;
        }
    }
}

TEST_F(TurretTest, HitsFlashThenDestroyOnceWithSoundScoreExplosionAndDebris) {
    player().setPosition({0, -6, 0});
    auto& turret = standingAt("GroundCannon1", {2, 3, 0}, {{"_life", 2}, {"_score", 300}});
    engine::Ref<CannonController> alive(&turret);
    auto* gun = turret.gameObject().getComponent<engine::Sprite>();
    auto* base = turret.gameObject().find("Base")->getComponent<engine::Sprite>();
    shotAt({2, 3, 0});
    headless().frames(1);
    EXPECT_EQ(turret.Life(), 1);
    EXPECT_EQ(gun->color, (engine::Rgba{0, 1, 0, 1}));
    EXPECT_EQ(base->color, (engine::Rgba{0, 1, 0, 1}));
    EXPECT_EQ(count("sound"), 0u) << "a hit that leaves it standing is silent";
    headless().frames(7);
    EXPECT_EQ(gun->color, (engine::Rgba{1, 1, 1, 1}));
    // The killing shot and one more in the same frame: both are used up, only one counts.
    engine::Ref<engine::GameObject> first(&shotAt({2, 3, 0}));
    engine::Ref<engine::GameObject> second(&shotAt({2, 3, 0}));
    headless().frames(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(session().Score(), 300);
    const auto sounds = events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["effect"], "GroundExplosion");
    EXPECT_FLOAT_EQ(sounds[0]["volume"].get<float>(), 1);
    const auto destroyed = events("destroyed");
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0]["kind"], "turret");
    EXPECT_EQ(destroyed[0]["type"], "GroundCannon1");
    EXPECT_NE(scene().find("GroundExplosionMedium"), nullptr);
    engine::GameObject* debris = scene().find("DebrisSmall");
    ASSERT_NE(debris, nullptr);
    EXPECT_FLOAT_EQ(debris->position().x, 2);
}

TEST_F(TurretTest, AStandingTurretSleepsAboveTheWindowYetTakesHitsAndGoesSilentlyFarBelow) {
    player().setPosition({5, 8, 0});
    auto& turret = standingAt("GroundCannon1", {0, 8.125f, 0});
    engine::Ref<CannonController> alive(&turret);
    const int life = turret.Life();
    shotAt({0, 8.125f, 0});
    EXPECT_TRUE(fireFrames(60).empty());
    EXPECT_FLOAT_EQ(turret.gameObject().rotation(), 0) << "asleep, it does not turn";
    EXPECT_EQ(turret.Life(), life - 1) << "but it takes the hit";
    ASSERT_EQ(count("spawn"), 1u) << "the hit brings it into play";
    EXPECT_EQ(events("spawn")[0]["kind"], "turret");
    camera().setPosition({0, 0.01f, 0});
    EXPECT_EQ(fireFrames(2), std::vector<int>{2});
    EXPECT_EQ(count("spawn"), 1u) << "waking does not announce it again";
    EXPECT_FLOAT_EQ(turret.gameObject().rotation(), 90);
    camera().setPosition({0, 8.125f + 8.625f, 0});
    headless().frames(1);
    EXPECT_TRUE(alive) << "exactly at the border it stays";
    camera().setPosition({0, 8.125f + 8.7f, 0});
    headless().frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(count("destroyed"), 0u);
    EXPECT_EQ(session().Score(), 0);
}

TEST_F(TurretTest, ABossTurretTakesHitsLikeAStandingOneWithoutAnnouncingItself) {
    player().setPosition({5, 0, 0});
    auto& turret = bossTurretAt({0, 0, 0});
    headless().frames(1);
    EXPECT_FLOAT_EQ(turret.gameObject().rotation(), 90);
    EXPECT_EQ(count("spawn"), 0u);
    engine::Ref<CannonController> alive(&turret);
    shotAt({0, 0, 0});
    headless().frames(1);
    EXPECT_FALSE(alive) << "one hit for a turret left at its default life";
    ASSERT_EQ(count("destroyed"), 1u);
    EXPECT_EQ(events("destroyed")[0]["kind"], "turret");
}

} // namespace
