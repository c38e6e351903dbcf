/*
 * Checks the angles a Cannon computes and the volleys it fires. Each test builds a mount with one
 * or more muzzles, calls one of the shooting methods and reads the logged fire events, one per
 * bullet, for their angle, place and frame. Single shots and the first volley of a burst are
 * logged during the call itself; later volleys and the cooldown need frames to pass. The log runs
 * through the whole test, so counts add up over all its cannons.
 */
#include "weapons/Cannon.h"

#include "playfield/SixteenStep.h"
#include "support/AirFixture.h"

#include <vector>

namespace {

using engine::Vec3;
using game::Cannon;

class CannonTest : public air::AirFixture {
  protected:
    // A gun mount at position with one muzzle per offset, firing plain bullets.
    Cannon& mountAt(Vec3 position, std::vector<Vec3> muzzles = {{0, 0, 0}}) {
        engine::GameObject& mount = scene().createObject("Mount");
        mount.setPosition(position);
        // The muzzles are children of the mount, so their offsets are relative to it, and they are
        // in place before the Cannon is added.
        for (std::size_t i = 0; i < muzzles.size(); ++i) {
            scene().createObject("Muzzle" + std::to_string(i), &mount).setLocalPosition(muzzles[i]);
        }
        Cannon& cannon = mount.addComponent<Cannon>();
        cannon.SetBulletPrefab(&prefab("EnemyBullet"));
        return cannon;
    }
    std::vector<float> firedDegrees() {
        std::vector<float> degrees;
        for (const auto& e : events("fire")) {
            degrees.push_back(e["degree"].get<float>());
        }
        return degrees;
    }
};

// The angle runs from the second point to the first, ignores z and may be negative: from (1, 5) to
// (1, 1) it is -90. The rotation is the heading in steps of 22.5 degrees plus 90, where a heading
// halfway between two steps goes to the even one: 11.25 is half a step and becomes 0, 33.75 is one
// and a half and becomes 45. The result is not wrapped, so 270 gives 360.
TEST(Angles, TargetDegreeAndSixteenStepOrientation) {
    EXPECT_FLOAT_EQ(Cannon::ComputeTargetDegree({3, 0, 5}, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(Cannon::ComputeTargetDegree({0, 2, 0}, {0, 0, 0}), 90);
    EXPECT_FLOAT_EQ(Cannon::ComputeTargetDegree({-1, 0, 0}, {0, 0, 0}), 180);
    EXPECT_FLOAT_EQ(Cannon::ComputeTargetDegree({1, 1, 0}, {1, 5, 0}), -90);
    const std::vector<std::pair<float, float>> orientations{{0, 90},  {11.25f, 90}, {33.75f, 135},
                                                            {-90, 0}, {270, 360},   {180, 270}};
    for (auto [heading, rotation] : orientations) {
        EXPECT_FLOAT_EQ(game::sixteenStepRotation(heading), rotation) << heading;
    }
}

TEST_F(CannonTest, BurstFiresItsFirstVolleyInTheCallAndDropsRequestsUntilTheCooldownEnds) {
    Cannon& cannon = mountAt({0, 0, 0});
    cannon.BurstShoot(270, 2, 0.5f, 1);
    EXPECT_EQ(count("fire"), 1u);
    EXPECT_TRUE(cannon.IsBurstShooting());
    int frames = 0;
    while (cannon.IsBurstShooting()) {
        // Were one of these requests taken or queued, a bullet at 0 degrees would show up in the
        // log.
        cannon.BurstShoot(0, 5, 0, 0);
        headless().frames(1);
        ++frames;
    }
    // Second volley after the interval, then the cooldown; every request meanwhile dropped.
    EXPECT_EQ(count("fire"), 2u);
    // 30 frames of interval and 60 of cooldown.
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(firedDegrees(), (std::vector<float>{270, 270}));
    cannon.BurstShoot(0, 1, 0, 0);
    EXPECT_EQ(count("fire"), 3u);
}

TEST_F(CannonTest, ZeroSecondWaitsStillSpreadVolleysOverFramesAndAmmoZeroStillBlocks) {
    Cannon& cannon = mountAt({0, 0, 0});
    cannon.BurstShoot(0, 3, 0, 0);
    std::vector<std::uint64_t> frames;
    for (const auto& e : events("fire")) {
        frames.push_back(e["frame"].get<std::uint64_t>());
    }
    headless().frames(2);
    // Starts after the events already noted, so only the volleys of the two new frames are added.
    for (std::size_t i = frames.size(); i < events("fire").size(); ++i) {
        frames.push_back(events("fire")[i]["frame"].get<std::uint64_t>());
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
    EXPECT_TRUE(cannon.IsBurstShooting()) << "a zero cooldown ends in a later frame";
    headless().frames(1);
    EXPECT_FALSE(cannon.IsBurstShooting());

    Cannon& empty = mountAt({1, 0, 0});
    empty.BurstShoot(0, 0, 0.5f, 0.5f);
    EXPECT_EQ(count("fire"), 3u);
    // Without ammo only one half-second wait blocks the cannon, 30 frames; interval and cooldown
    // together would make it 60.
    headless().frames(29);
    EXPECT_TRUE(empty.IsBurstShooting());
    headless().frames(1);
    EXPECT_FALSE(empty.IsBurstShooting());
}

TEST_F(CannonTest, AimedVolleysKeepSilentBelowTheScreenAndNearTheTarget) {
    struct Case {
        Vec3 mount;
        Vec3 target;
        bool fires;
    };
    // At -7.125 a mount is already silent, at -7.1 it fires. A target at a distance of exactly 2
    // is still too near, and z does not count: (1.2, 1.6, 9) is 2 away.
    const std::vector<Case> cases{
        {{0, -7.125f, 0}, {0, 5, 0}, false}, {{0, -7.1f, 0}, {0, 5, 0}, true},
        {{0, 0, 0}, {2, 0, 0}, false},       {{0, 0, 0}, {0, 2.01f, 0}, true},
        {{0, 0, 0}, {1.2f, 1.6f, 9}, false},
    };
    for (const Case& c : cases) {
        Cannon& cannon = mountAt(c.mount);
        // The log still holds the bullets of the earlier cases, so only the difference counts.
        const std::size_t before = count("fire");
        cannon.ShootTarget(c.target);
        cannon.ShootChildTarget(c.target);
        EXPECT_EQ(count("fire") - before, c.fires ? 2u : 0u) << c.mount.y << " " << c.target.x;
        cannon.Shoot(90);
        EXPECT_EQ(count("fire") - before, c.fires ? 3u : 1u) << "Shoot has no guard";
    }
}

TEST_F(CannonTest, OffsetsFollowTheMainAngleInTheirOrder) {
    Cannon& cannon = mountAt({0, 0, 0});
    cannon.ShootTarget({0, -5, 0}, {-45, 45});
    EXPECT_EQ(firedDegrees(), (std::vector<float>{-90, -135, -45}));
}

// The parallel volley takes one angle from the mount, -90 for both muzzles. The converging one
// aims from each muzzle, about -78.7 from x -1 and -101.3 from x 1.
TEST_F(CannonTest, ShootTargetFliesParallelAndShootChildTargetConverges) {
    Cannon& cannon = mountAt({0, 0, 0}, {{-1, 0, 0}, {1, 0, 0}});
    cannon.ShootTarget({0, -5, 0});
    cannon.ShootChildTarget({0, -5, 0});
    const auto degrees = firedDegrees();
    ASSERT_EQ(degrees.size(), 4u);
    EXPECT_FLOAT_EQ(degrees[0], -90);
    EXPECT_FLOAT_EQ(degrees[1], -90);
    EXPECT_FLOAT_EQ(degrees[2], Cannon::ComputeTargetDegree({0, -5, 0}, {-1, 0, 0}));
    EXPECT_FLOAT_EQ(degrees[3], Cannon::ComputeTargetDegree({0, -5, 0}, {1, 0, 0}));
    EXPECT_EQ(events("fire")[2]["x"], -1);
}

TEST_F(CannonTest, AimedBurstReaimsEachVolleyAndEndsWithItsMount) {
    player().setPosition({0, -5, 0});
    Cannon& cannon = mountAt({0, 0, 0});
    cannon.BurstShootTarget(player(), 3, 0.25f, 1);
    player().setPosition({5, 0, 0});
    headless().frames(15);
    EXPECT_EQ(firedDegrees(), (std::vector<float>{-90, 0}));
    // The third volley would be due 15 frames later, well within the 60 stepped below.
    scene().destroy(cannon.gameObject());
    headless().frames(60);
    EXPECT_EQ(count("fire"), 2u);
}

} // namespace
