/*
 * Checks how bullets and missiles fly and where they are removed. Each test launches one from its
 * content template, steps frames and watches it through a Ref, since the plain reference is no
 * longer good once the projectile is gone.
 */
#include "support/AirFixture.h"
#include "weapons/BulletController.h"
#include "weapons/MissileController.h"

namespace {

using engine::Vec3;

class ProjectileTest : public air::AirFixture {
  protected:
    // The heading is set right after the spawn, before any frame moves the projectile. T must sit
    // on the root object of the template.
    template <class T> T& launch(const std::string& name, Vec3 at, float degree) {
        engine::GameObject& o = spawnInSky(name, at);
        T* projectile = o.getComponent<T>();
        projectile->SetDegree(degree);
        return *projectile;
    }
};

TEST_F(ProjectileTest, BulletFliesAtItsSpeedAndGoesOnlyPastTheBorders) {
    auto& bullet = launch<game::BulletController>("EnemyBullet", {0, 0, 0}, 90);
    EXPECT_FLOAT_EQ(bullet.Degree(), 90);
    auto bulletRef = engine::Ref<game::BulletController>(&bullet);
    headless().frames(59);
    ASSERT_TRUE(bulletRef);
    EXPECT_NEAR(bullet.gameObject().localPosition().y, game::BulletController::Speed * 59 / 60,
                1e-3);
    EXPECT_NEAR(bullet.gameObject().localPosition().x, 0, 1e-4);
    // The 59 frames before kept it just short of the border; these two carry it across.
    headless().frames(2);
    EXPECT_FALSE(bulletRef) << "past 7.125 it goes";

    auto& outside = launch<game::BulletController>("EnemyBullet", {-7.5f, 0, 0}, 0);
    auto outsideRef = engine::Ref<game::BulletController>(&outside);
    headless().frames(1);
    EXPECT_FALSE(outsideRef) << "spawned outside: one step, then gone";
}

TEST_F(ProjectileTest, MissileShowsItsHeadingInSixteenStepsAndFliesFarOutside) {
    auto& missile = launch<game::MissileController>("EnemyMissile", {0, 0, 0}, 33.75f);
    auto missileRef = engine::Ref<game::MissileController>(&missile);
    headless().frames(1);
    // The body shows the stepped angle, 45 plus 90 for a heading of 33.75.
    EXPECT_FLOAT_EQ(missile.gameObject().find("Body")->localRotation(), 135);
    // At 14.25 per second it passes the bullet border within the first second and lives on.
    headless().frames(60);
    ASSERT_TRUE(missileRef);
    EXPECT_GT(missile.gameObject().localPosition().x, game::GameManager::BorderX);
    // Far enough out, even a missile is removed.
    headless().frames(60);
    EXPECT_FALSE(missileRef);
}

} // namespace
