#include "engine/Sprite.h"
#include "ground/CannonController.h"
#include "ground/GroundEnemyController.h"
#include "support/AirFixture.h"

namespace {

using engine::Vec3;
using game::GroundEnemyController;

class VehicleTest : public air::AirFixture {
  protected:
    VehicleTest() : stage_(&scene().createObject("Stage")) {}

    // A vehicle of the content in the stage, released as a spawner would release it.
    GroundEnemyController& vehicleAt(const std::string& name, Vec3 at, float degree = 0,
                                     float speed = 0) {
        auto& vehicle =
            *scene().instantiate(prefab(name), at, 0, stage_).getComponent<GroundEnemyController>();
        vehicle.SetMoveDirectionDegree(degree);
        vehicle.SetMoveSpeed(speed);
        vehicle.SetDestroyedAction([this](Vec3 where) { callbacks_.push_back(where); });
        return vehicle;
    }
    // One shot at the vehicle, then enough frames for any flash to end.
    void hit(GroundEnemyController& vehicle) {
        shotAt(vehicle.gameObject().position());
        headless().frames(8);
    }
    engine::GameObject& stage() { return *stage_; }
    const std::vector<Vec3>& callbacks() const { return callbacks_; }

  private:
    engine::GameObject* stage_;
    std::vector<Vec3> callbacks_;
};

TEST_F(VehicleTest, HitsWearTheTurretDownFirstThenTheHull) {
    // Turret life 3, hull life 2: the fifth hit destroys the vehicle.
    player().setPosition({0, -6, 0});
    auto& vehicle = vehicleAt("GroundEnemy2_2", {2, 3, 0});
    engine::Ref<GroundEnemyController> alive(&vehicle);
    game::CannonController* turret = vehicle.Turret();
    ASSERT_NE(turret, nullptr);
    ASSERT_EQ(turret->Life(), 3);
    ASSERT_EQ(vehicle.Life(), 2);
    auto* body = vehicle.gameObject().find("Body")->getComponent<engine::Sprite>();
    auto* turretSprite = turret->gameObject().getComponent<engine::Sprite>();

    shotAt(vehicle.gameObject().position());
    headless().frames(1);
    EXPECT_EQ(turretSprite->color, (engine::Rgba{0, 1, 0, 1})) << "the turret flashes";
    EXPECT_EQ(body->color, (engine::Rgba{1, 1, 1, 1})) << "the hull is not hurt";
    headless().frames(7);
    hit(vehicle);
    EXPECT_EQ(vehicle.Life(), 2);
    EXPECT_FALSE(vehicle.IsCannonDestroyed());
    hit(vehicle);
    EXPECT_TRUE(vehicle.IsCannonDestroyed());
    ASSERT_EQ(count("destroyed"), 1u);
    EXPECT_EQ(events("destroyed")[0]["kind"], "turret");
    EXPECT_EQ(events("destroyed")[0]["type"], "GroundEnemy2_2");
    const int turretScore = session().Score();
    EXPECT_GT(turretScore, 0);
    engine::GameObject* turretDebris = vehicle.gameObject().find("Body/DebrisTurret");
    ASSERT_NE(turretDebris, nullptr) << "the turret's wreck rides on the body";

    shotAt(vehicle.gameObject().position());
    headless().frames(1);
    EXPECT_EQ(vehicle.Life(), 1);
    EXPECT_EQ(body->color, (engine::Rgba{0, 1, 0, 1}));
    headless().frames(7);
    EXPECT_TRUE(callbacks().empty());
    hit(vehicle);
    EXPECT_FALSE(alive);
    ASSERT_EQ(callbacks().size(), 1u);
    EXPECT_FLOAT_EQ(callbacks()[0].x, 2);
    const auto destroyed = events("destroyed");
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[1]["kind"], "vehicle");
    EXPECT_EQ(session().Score(), turretScore + destroyed[1]["score"].get<int>());
    engine::GameObject* debris = stage().find("DebrisSmall");
    ASSERT_NE(debris, nullptr) << "the hull's wreck lies in the stage";
    EXPECT_FLOAT_EQ(debris->position().x, 2);
}

TEST_F(VehicleTest, ShotsAfterTheKillInTheSameFrameFlyOn) {
    player().setPosition({0, -6, 0});
    auto& vehicle = vehicleAt("GroundEnemy1_1", {0, 3, 0});
    hit(vehicle);
    ASSERT_TRUE(vehicle.IsCannonDestroyed());
    engine::Ref<engine::GameObject> first(&shotAt({0, 3, 0}));
    engine::Ref<engine::GameObject> second(&shotAt({0, 3, 0}));
    headless().frames(1);
    EXPECT_NE(static_cast<bool>(first), static_cast<bool>(second)) << "one shot goes, one flies on";
    EXPECT_EQ(callbacks().size(), 1u);
    EXPECT_EQ(count("destroyed"), 2u);
}

TEST_F(VehicleTest, DrivesRelativeToTheStageShowingItsHeading) {
    stage().setPosition({0, 10, 0});
    camera().setPosition({0, 10, 0});
    auto& vehicle = vehicleAt("GroundEnemy1_1", {0, 12, 0}, 180, 3);
    headless().frames(60);
    EXPECT_NEAR(vehicle.gameObject().localPosition().x, -3, 0.06);
    EXPECT_NEAR(vehicle.gameObject().localPosition().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(vehicle.gameObject().find("Body")->localRotation(), 270);
    EXPECT_FLOAT_EQ(vehicle.gameObject().find("Shadow")->localRotation(), 270);
    EXPECT_FLOAT_EQ(vehicle.gameObject().rotation(), 0) << "the root never turns";
}

TEST_F(VehicleTest, LeavingThePlayRemovesVehicleAndTurretSilently) {
    struct Case {
        Vec3 at;
        float degree;
        const char* why;
    };
    const std::vector<Case> cases{
        {{-8, 0, 0}, 0, "across from the left, gone past x 8.5"},
        {{8, 0, 0}, 180, "across from the right, gone past x -8.5"},
        {{0, 8.125f, 0}, 270, "from ahead, gone more than 8.625 below"},
        {{0, 8, 0}, 90, "driving up, gone more than 8.625 above"},
    };
    player().setPosition({0, -20, 0});
    for (const Case& c : cases) {
        auto& vehicle = vehicleAt("GroundEnemy4_4", c.at, c.degree, 4);
        engine::Ref<GroundEnemyController> alive(&vehicle);
        engine::Ref<game::CannonController> turret(vehicle.Turret());
        const Vec3 start = c.at;
        while (alive) {
            const Vec3 p = vehicle.gameObject().position();
            headless().frames(1);
            if (!alive) {
                EXPECT_TRUE(std::abs(p.x) > 8.4f || std::abs(p.y) > 8.5f) << c.why;
            }
            ASSERT_LT(std::abs(p.x - start.x) + std::abs(p.y - start.y), 18) << c.why;
        }
        EXPECT_FALSE(turret) << c.why;
    }
    EXPECT_TRUE(callbacks().empty());
    EXPECT_EQ(count("destroyed"), 0u);
    EXPECT_EQ(session().Score(), 0);
    EXPECT_EQ(stage().childCount(), 0u) << "no explosion or debris left";
}

} // namespace
