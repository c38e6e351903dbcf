/*
 * Covers what happens to an enemy's body: being shot, flashing, leaving the playfield and turning
 * toward the player. The tests place shots right on the enemy, advance the headless clock by exact
 * frame counts, and then read the enemy, its sprites and the event log. Frame counts matter, since
 * a flash of 0.1 s lasts six frames at 60 frames a second.
 */
#include "enemies/EnemyController.h"
#include "engine/Sprite.h"
#include "support/AirFixture.h"

namespace {

using engine::Vec3;

class EnemyBodyTest : public air::AirFixture {
  protected:
    game::EnemyController& enemyAt(const char* type, Vec3 at) {
        player().setPosition({0, -6, 0});
        return *spawnInSky(type, at).getComponent<game::EnemyController>();
    }
};

TEST_F(EnemyBodyTest, ShotsInOneFrameAfterTheKillAreNotConsumed) {
    auto& enemy = enemyAt("Enemy1", {0, 3, 0});
    ASSERT_EQ(enemy.Life(), 1);
    int calls = 0;
    enemy.SetDestroyedAction([&calls](Vec3) { ++calls; });
    // Both shots overlap the enemy in the same frame. The Ref turns false once its object is
    // destroyed, so it can be tested afterwards where a plain reference would dangle.
    engine::Ref<engine::GameObject> first(&shotAt({0, 3, 0}));
    engine::Ref<engine::GameObject> second(&shotAt({0, 3, 0}));
    headless().frames(1);
    EXPECT_EQ(calls, 1);
    // Comparing the two as booleans demands that exactly one is gone, without fixing which of them
    // hits first.
    EXPECT_NE(static_cast<bool>(first), static_cast<bool>(second)) << "one shot goes, one flies on";
    const auto destroyed = events("destroyed");
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0]["type"], "Enemy1");
    // The score is compared with the event's own figure, so the test does not depend on what
    // Enemy1 is worth.
    EXPECT_EQ(session().Score(), destroyed[0]["score"].get<int>());
    const auto sounds = events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["effect"], "Explosion");
    EXPECT_FLOAT_EQ(sounds[0]["volume"].get<float>(), 1);
    EXPECT_EQ(scene().findWithTag("Enemy").size(), 0u);
}

TEST_F(EnemyBodyTest, AShotDuringTheFlashLowersLifeWithoutANewFlash) {
    player().setPosition({0, -6, 0});
    // Ten lives let the enemy survive the three hits below, which take it to 7.
    auto& enemy =
        *scene()
             .instantiate(templateWith("Enemy7", {{"_life", 10}}), {0, 3, 0}, 0, &skyArea())
             .getComponent<game::EnemyController>();
    auto* body = enemy.gameObject().find("Body")->getComponent<engine::Sprite>();
    auto* rotor = enemy.gameObject().find("EnemyRotor")->getComponent<engine::Sprite>();
    const auto hitAndWait = [&](int frames) {
        shotAt(enemy.gameObject().position());
        headless().frames(frames);
    };
    // Counting from here, the hits land in frames 1, 4 and 8. The first flash is over by frame 7.
    hitAndWait(1);
    EXPECT_EQ(body->color, (engine::Rgba{0, 1, 0, 1}));
    EXPECT_EQ(rotor->color, (engine::Rgba{0, 1, 0, 1}));
    headless().frames(2);
    hitAndWait(1);
    EXPECT_EQ(enemy.Life(), 8);
    // The first flash still ends 0.1 s after it began.
    headless().frames(3);
    EXPECT_EQ(body->color, (engine::Rgba{1, 1, 1, 1}));
    // A hit after it flashes anew for a whole tenth of a second: the hit during the first
    // flash started no flash of its own that would end this one early.
    hitAndWait(1);
    EXPECT_EQ(body->color, (engine::Rgba{0, 1, 0, 1}));
    // This reaches frame 12. A flash started by the hit in frame 4 would have ended around frame
    // 10 and turned the body white by now.
    headless().frames(4);
    EXPECT_EQ(body->color, (engine::Rgba{0, 1, 0, 1})) << "cut short by a second flash";
    headless().frames(3);
    EXPECT_EQ(body->color, (engine::Rgba{1, 1, 1, 1}));
    EXPECT_EQ(enemy.Life(), 7);
    EXPECT_EQ(count("destroyed"), 0u);
    EXPECT_EQ(count("sound"), 0u) << "only the last hit sounds";
}

TEST_F(EnemyBodyTest, ExactlyOnADisappearBorderStaysAndBeyondGoesWithoutScore) {
    // One enemy sits exactly on the border and the other 0.01 past it, so the test tells a strict
    // comparison from an inclusive one.
    auto& onBorder = enemyAt("Enemy13", {game::GameManager::DisappearBorderX, 0, 0});
    auto& beyond = enemyAt("Enemy13", {0, -game::GameManager::DisappearBorderY - 0.01f, 0});
    engine::Ref<game::EnemyController> stays(&onBorder);
    engine::Ref<game::EnemyController> goes(&beyond);
    bool called = false;
    beyond.SetDestroyedAction([&called](Vec3) { called = true; });
    headless().frames(1);
    EXPECT_FALSE(goes);
    // Leaving the area is not a kill: the destroyed action must stay uncalled and no event may be
    // logged.
    EXPECT_FALSE(called);
    EXPECT_EQ(count("destroyed"), 0u);
    ASSERT_TRUE(stays);
}

TEST_F(EnemyBodyTest, BodyAndShadowTurnInSixteenStepsTowardThePlayer) {
    auto& enemy = enemyAt("Enemy14", {0, 0, 0});
    player().setPosition({4, 0, 0});
    // The player lies straight to the right, at 0 degrees, which shows as a rotation of 90.
    enemy.RotateBody();
    EXPECT_FLOAT_EQ(enemy.gameObject().find("Body")->localRotation(), 90);
    // A step is 22.5 degrees, and 33.75 lies midway between 22.5 and 45. The tie goes up to 45,
    // and the offset of 90 makes 135.
    enemy.RotateBody(33.75f);
    EXPECT_FLOAT_EQ(enemy.gameObject().find("Shadow")->localRotation(), 135);
}

} // namespace
