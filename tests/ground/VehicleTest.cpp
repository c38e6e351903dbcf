/*
 * Drives vehicles from the content through their life in the stage: worn down by shots, moving
 * along a heading, or leaving the play area. A vehicle carries a turret that takes the hits until
 * it is destroyed, and after that the hull takes them. The fixture releases each vehicle with a
 * direction, a speed and a destroyed action that records where it fell, so tests can tell a kill
 * from a silent removal. Weak references show whether vehicle and turret still exist, since plain
 * references to them must not be used once they are gone.
 */
#include "engine/Sprite.h"
#include "ground/CannonController.h"
#include "ground/GroundEnemyController.h"
#include "support/AirFixture.h"

#include <cmath>
#include <ostream>

namespace {

using engine::Vec3;
using game::GroundEnemyController;

// The tint a sprite shows while it flashes from a hit, and below it the one it returns to.
constexpr engine::Rgba Green{0, 1, 0, 1};
constexpr engine::Rgba White{1, 1, 1, 1};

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
        // Captures the fixture, so every vehicle of a test reports into the same list, in the
        // order they fall.
        vehicle.SetDestroyedAction([this](Vec3 where) { callbacks_.push_back(where); });
        return vehicle;
    }
    engine::GameObject& stage() { return *stage_; }
    const std::vector<Vec3>& callbacks() const { return callbacks_; }

  private:
    engine::GameObject* stage_;
    // Positions handed to the destroyed action; it stays empty when vehicles merely leave the
    // play.
    std::vector<Vec3> callbacks_;
};

TEST_F(VehicleTest, HitsWearTheTurretDownFirstThenTheHull) {
    player().setPosition({0, -6, 0});
    auto& vehicle = vehicleAt("GroundEnemy2_2", {2, 3, 0});
    engine::Ref<GroundEnemyController> alive(&vehicle);
    engine::Ref<game::CannonController> turret(vehicle.Turret());
    ASSERT_TRUE(turret);
    // Both lives are read from the loaded vehicle rather than written here, so the loops below
    // follow the content if its numbers change.
    const int turretLife = turret->Life();
    const int hullLife = vehicle.Life();
    ASSERT_GE(turretLife, 2) << "the row needs a turret that flashes before it goes";
    ASSERT_GE(hullLife, 2) << "and a hull that flashes before it goes";
    auto* body = vehicle.gameObject().find("Body")->getComponent<engine::Sprite>();
    auto* turretSprite = turret->gameObject().getComponent<engine::Sprite>();
    // One shot on the vehicle's centre and the single frame in which it lands; the flash is still
    // showing afterwards.
    const auto hit = [&] {
        shotAt({2, 3, 0});
        headless().frames(1);
    };

    hit();
    EXPECT_EQ(turretSprite->color, Green) << "the turret flashes";
    EXPECT_EQ(body->color, White) << "the hull is not hurt";
    headless().frames(7);
    // Starts at 1 because one hit has already landed: a turret life of 3 means two more rounds.
    // The checks come before the shot, so the turret must still stand until its last hit.
    for (int i = 1; i < turretLife; ++i) {
        ASSERT_TRUE(alive);
        EXPECT_FALSE(vehicle.IsCannonDestroyed());
        hit();
        headless().frames(7);
    }
    ASSERT_TRUE(alive) << "the hull takes none of the turret's hits";
    EXPECT_TRUE(vehicle.IsCannonDestroyed());
    EXPECT_FALSE(turret);
    EXPECT_EQ(vehicle.Life(), hullLife);
    ASSERT_EQ(count("destroyed"), 1u);
    EXPECT_EQ(events("destroyed")[0]["kind"], "turret");
    EXPECT_EQ(events("destroyed")[0]["type"], "GroundEnemy2_2");
    // Kept so that the hull's share can be told apart in the final score.
    const int turretScore = session().Score();
    EXPECT_GT(turretScore, 0);
    EXPECT_NE(vehicle.gameObject().find("Body/DebrisTurret"), nullptr)
        << "the turret's wreck rides on the body";

    hit();
    ASSERT_TRUE(alive);
    EXPECT_EQ(vehicle.Life(), hullLife - 1);
    EXPECT_EQ(body->color, Green);
    headless().frames(7);
    // Again one hull hit is already spent. The last round destroys the vehicle, so from there on
    // only the weak reference may be asked about it.
    for (int i = 1; i < hullLife; ++i) {
        ASSERT_TRUE(alive);
        EXPECT_TRUE(callbacks().empty());
        hit();
        headless().frames(7);
    }
    EXPECT_FALSE(alive) << "destroyed by turret life + hull life hits";
    ASSERT_EQ(callbacks().size(), 1u);
    EXPECT_FLOAT_EQ(callbacks()[0].x, 2);
    const auto destroyed = events("destroyed");
    ASSERT_EQ(destroyed.size(), 2u);
    EXPECT_EQ(destroyed[1]["kind"], "vehicle");
    EXPECT_EQ(session().Score(), turretScore + destroyed[1]["score"].get<int>());
    const auto sounds = events("sound");
    ASSERT_EQ(sounds.size(), 2u) << "the turret and the hull each blow up once, loud";
    for (const auto& sound : sounds) {
        EXPECT_EQ(sound["effect"], "GroundExplosion");
        EXPECT_FLOAT_EQ(sound["volume"].get<float>(), 1);
    }
    engine::GameObject* debris = stage().find("DebrisSmall");
    ASSERT_NE(debris, nullptr) << "the hull's wreck lies in the stage";
    EXPECT_FLOAT_EQ(debris->position().x, 2);
}

TEST_F(VehicleTest, ShotsAfterTheKillInTheSameFrameFlyOn) {
    player().setPosition({0, -6, 0});
    auto& vehicle = vehicleAt("GroundEnemy1_1", {0, 3, 0});
    engine::Ref<GroundEnemyController> alive(&vehicle);
    engine::Ref<game::CannonController> turret(vehicle.Turret());
    ASSERT_TRUE(turret);
    // The limit of 100 keeps the test from running forever should the turret never fall; the
    // checks after the loop then fail instead.
    for (int shots = 0; turret && shots < 100; ++shots) {
        shotAt({0, 3, 0});
        headless().frames(8);
    }
    ASSERT_TRUE(alive);
    ASSERT_TRUE(vehicle.IsCannonDestroyed());
    // Stops with one life left, so that the next hit is the killing one. The weak reference is
    // asked first, because reading the life of a destroyed vehicle would be invalid.
    while (alive && vehicle.Life() > 1) {
        shotAt({0, 3, 0});
        headless().frames(8);
    }
    ASSERT_TRUE(alive);
    engine::Ref<engine::GameObject> first(&shotAt({0, 3, 0}));
    engine::Ref<engine::GameObject> second(&shotAt({0, 3, 0}));
    headless().frames(1);
    EXPECT_FALSE(alive);
    // Exactly one shot may be used up; which of the two does not matter.
    EXPECT_NE(static_cast<bool>(first), static_cast<bool>(second)) << "one shot goes, one flies on";
    EXPECT_EQ(callbacks().size(), 1u);
    // One event for the turret and one for the hull; the surplus shot adds none.
    EXPECT_EQ(count("destroyed"), 2u);
}

// The four directions a spawner gives: the vehicle drives along it relative to the stage, its
// body and shadow showing it (drawn nose down at 0), its root never turned.
struct Heading {
    // The travel is what 60 frames at speed 3 cover, and the shown angle is the heading plus a
    // quarter turn, wrapped at 360: heading 270 gives 360, shown as 0.
    float degree;
    Vec3 travel;
    float shown;
};

void PrintTo(const Heading& h, std::ostream* os) {
    *os << "heading " << h.degree;
}

class VehicleHeadingTest : public VehicleTest, public testing::WithParamInterface<Heading> {};

TEST_P(VehicleHeadingTest, DrivesRelativeToTheStageShowingItsHeading) {
    const Heading& h = GetParam();
    player().setPosition({0, -20, 0});
    // Stage, camera and vehicle all sit at y 10, so the vehicle starts at the stage's origin and
    // its local position afterwards is the distance travelled.
    stage().setPosition({0, 10, 0});
    camera().setPosition({0, 10, 0});
    auto& vehicle = vehicleAt("GroundEnemy1_1", {0, 10, 0}, h.degree, 3);
    engine::Ref<GroundEnemyController> alive(&vehicle);
    headless().frames(60);
    ASSERT_TRUE(alive);
    const Vec3 at = vehicle.gameObject().localPosition();
    // The tolerance is a little over one frame's travel, 3 / 60 = 0.05, so a start or stop one
    // frame off still passes.
    EXPECT_NEAR(at.x, h.travel.x, 0.06);
    EXPECT_NEAR(at.y, h.travel.y, 0.06);
    for (const char* part : {"Body", "Shadow"}) {
        // The remainder makes a full turn of 360 equal to 0, as the row for heading 270 expects.
        const float shown = std::fmod(vehicle.gameObject().find(part)->localRotation(), 360.0f);
        EXPECT_FLOAT_EQ(shown, h.shown) << part;
    }
    EXPECT_FLOAT_EQ(vehicle.gameObject().rotation(), 0) << "the root never turns";
}

INSTANTIATE_TEST_SUITE_P(FourWays, VehicleHeadingTest,
                         testing::Values(Heading{0, {3, 0, 0}, 90}, Heading{90, {0, 3, 0}, 180},
                                         Heading{180, {-3, 0, 0}, 270},
                                         Heading{270, {0, -3, 0}, 0}));

TEST_F(VehicleTest, LeavingThePlayRemovesVehicleAndTurretSilently) {
    struct Case {
        Vec3 at;
        float degree;
        const char* why;
    };
    // Each row starts inside the border and drives across or along the view until it passes the
    // border on the far side or, in the last row, the near one.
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
            // Read before the frame runs, since the vehicle may be gone after it; when it goes,
            // this is its last known position.
            const Vec3 p = vehicle.gameObject().position();
            headless().frames(1);
            if (!alive) {
                // The limits are slightly inside the borders because the position is one step old:
                // at speed 4 a step is about 0.067, so a vehicle removed past 8.5 was last seen
                // beyond 8.43.
                EXPECT_TRUE(std::abs(p.x) > 8.4f || std::abs(p.y) > 8.5f) << c.why;
            }
            // The longest way out is 16.75, from y 8.125 down to -8.625. A vehicle that is never
            // removed therefore ends the test here rather than looping on.
            ASSERT_LT(std::abs(p.x - start.x) + std::abs(p.y - start.y), 18) << c.why;
        }
        EXPECT_FALSE(turret) << c.why;
    }
    EXPECT_TRUE(callbacks().empty());
    EXPECT_EQ(count("destroyed"), 0u);
    EXPECT_EQ(session().Score(), 0);
    // The vehicles were the stage's children too, so zero also shows that all four have been
    // removed.
    EXPECT_EQ(stage().childCount(), 0u) << "no explosion or debris left";
}

} // namespace
