#include "engine/Sprite.h"
#include "ground/CannonStateFactory.h"
#include "ground/GroundBossCannonController.h"
#include "ground/GroundCannon1Controller.h"
#include "ground/GroundEnemyCannon1Controller.h"
#include "ground/GroundEnemyCannon2Controller.h"
#include "playfield/SixteenStep.h"
#include "support/AirFixture.h"
#include "weapons/Cannon.h"

#include <cmath>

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
    // the child "Cannon" with one muzzle.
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
    // The frames (counted from the first run here) in which a gun mount fired.
    std::vector<int> fireFrames(int frames) {
        const auto start = static_cast<int>(engine().clock().frame());
        headless().frames(frames);
        std::vector<int> found;
        for (const auto& fire : events("fire")) {
            found.push_back(fire["frame"].get<int>() - start);
        }
        return found;
    }
};

TEST_F(TurretTest, StatesComeFromTheFactoryWithOneSharedEnd) {
    EXPECT_EQ(game::CannonStateFactory::CreateTerminate(),
              game::CannonStateFactory::CreateTerminate());
    EXPECT_NE(game::CannonStateFactory::CreateSearchPlayer(10),
              game::CannonStateFactory::CreateSearchPlayer(10));
    game::CannonState* end = game::CannonStateFactory::CreateTerminate();
    auto& turret = carriedAt<game::GroundEnemyCannon2Controller>({0, 3, 0});
    EXPECT_EQ(end->Update(turret), end);
}

TEST_F(TurretTest,
       SearchBurstTurretsFireOneAimedShotAFrameAfterThePlayerComesInRangeThenEachCooldown) {
    // The light standing turret: search distance 10, cooldown 3 s; the player exactly at the
    // distance counts as within range.
    player().setPosition({0, -4, 0});
    standingAt("GroundCannon1", {0, 6, 0});
    const auto frames = fireFrames(400);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 2) << "the first frame only switches to the burst";
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const int gap = frames[i] - frames[i - 1];
        EXPECT_GE(gap, 180) << "never before the cooldown has passed";
        EXPECT_LE(gap, 182) << "at the first burst frame after it";
    }
    EXPECT_FLOAT_EQ(events("fire")[0]["degree"].get<float>(), -90) << "aimed at the player";
    ASSERT_EQ(count("spawn"), 1u) << "announced once, when it woke";
    EXPECT_EQ(events("spawn")[0]["type"], "GroundCannon1");
}

TEST_F(TurretTest, ATurretOutOfRangeKeepsSearchingAndHoldsFire) {
    player().setPosition({0, -4.01f, 0});
    auto& turret = standingAt("GroundCannon1", {0, 6, 0});
    EXPECT_TRUE(fireFrames(120).empty());
    player().setPosition({0, -3, 0});
    EXPECT_EQ(fireFrames(2).size(), 1u);
    EXPECT_EQ(turret.Life(), 4);
}

TEST_F(TurretTest, TheFirstCarriedTurretShootsOnceInItsLifeAndKeepsTurning) {
    player().setPosition({0, -5, 0});
    auto& turret = carriedAt<game::GroundEnemyCannon1Controller>({0, 3, 0});
    EXPECT_EQ(fireFrames(600), std::vector<int>{2});
    EXPECT_EQ(turret.State(), game::CannonStateFactory::CreateTerminate());
    player().setPosition({6, 3, 0});
    headless().frames(1);
    EXPECT_FLOAT_EQ(turret.gameObject().rotation(), 90);
    EXPECT_EQ(count("fire"), 1u);
}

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

TEST_F(TurretTest, HitsFlashThenDestroyOnceWithScoreExplosionAndDebris) {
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
    shotAt({0, 8.125f, 0});
    EXPECT_TRUE(fireFrames(60).empty());
    EXPECT_FLOAT_EQ(turret.gameObject().rotation(), 0) << "asleep, it does not turn";
    EXPECT_EQ(turret.Life(), 3) << "but it takes the hit";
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

TEST_F(TurretTest, ABossTurretTurnsAndTakesHitsButNeverFires) {
    player().setPosition({5, 0, 0});
    engine::GameObject& object = scene().createObject("BossTurret");
    object.addComponent<engine::CircleCollider>().radius = 0.5f;
    auto& turret = object.addComponent<game::GroundBossCannonController>();
    EXPECT_TRUE(fireFrames(300).empty());
    EXPECT_EQ(turret.State(), game::CannonStateFactory::CreateTerminate());
    EXPECT_FLOAT_EQ(turret.gameObject().rotation(), 90);
    EXPECT_EQ(count("spawn"), 0u);
    engine::Ref<game::GroundBossCannonController> alive(&turret);
    shotAt({0, 0, 0});
    headless().frames(1);
    EXPECT_FALSE(alive) << "one hit for a turret left at its default life";
    ASSERT_EQ(count("destroyed"), 1u);
    EXPECT_EQ(events("destroyed")[0]["kind"], "turret");
}

} // namespace
