/*
 * Checks the spawner that waits in a stage, wakes when the scroll brings it inside the border,
 * brings on a boss and halts the scroll at a set height. On waking it moves from the stage to the
 * sky area, so it outlives its stage and can resume the scroll once the boss is down. The tests
 * place it through a changed copy of its template, run frames, and read the outcome from the
 * recorded boss, scroll and bonus events.
 */
#include "waves/BossManager.h"

#include "bosses/BossController.h"
#include "support/AirFixture.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec3;
using game::BossManager;

class BossManagerTest : public air::AirFixture {
  protected:
    BossManagerTest() { player().setPosition({0, -7, 0}); }

    // The content's spawner placed in a stage's content at a point, as a map would set it.
    BossManager& spawnerAt(Vec3 at, const char* bossType, float scrollStopPositionY) {
        // The template copy is kept by the fixture until the test ends. The result is dereferenced
        // unchecked, so the template's root must carry a BossManager.
        return *scene()
                    .instantiate(
                        templateWith("BossWave", {{"_bossType", bossType},
                                                  {"_scrollStopPositionY", scrollStopPositionY}}),
                        at, 0, &stage_)
                    .getComponent<BossManager>();
    }
    // The boss the spawner brought on: bosses fly under the sky area.
    game::BossController* boss() {
        for (engine::GameObject* o : children(skyArea())) {
            if (auto* b = o->getComponent<game::BossController>()) {
                return b;
            }
        }
        return nullptr;
    }
    // Enough shots in one frame to bring the boss down, then the time its death takes.
    void destroyBoss() {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        game::BossController* b = boss();
        ASSERT_NE(b, nullptr);
        // One shot for each point of life, all on the boss's position. They touch nothing until
        // the next frame runs, so Life() stays the same while the loop counts.
        for (int i = 0; i < b->Life(); ++i) {
            shotAt(b->gameObject().position());
        }
        headless().frames(1);
        ASSERT_TRUE(b->IsDestroyed());
        headless().runFor(4.1);
    }
    std::vector<float> scrollSpeeds() {
        std::vector<float> speeds;
        for (const auto& e : events("scroll")) {
            speeds.push_back(e["speed"].get<float>());
        }
        return speeds;
    }

    // Initialised after the base fixture has built the scene. A test that destroys this object
    // must not place another spawner under it.
    engine::GameObject& stage_ = scene().createObject("Stage");
};

TEST_F(BossManagerTest, WakesStrictlyInsideTheBorderAndBringsTheBossOnTheCentreLine) {
    // Exactly on the border, which does not count as inside: five frames without scroll leave it
    // asleep, and the first scrolled frame wakes it.
    auto& spawner = spawnerAt({3, game::GameManager::AppearanceBorderY, 0}, "Boss2", 100);
    headless().frames(5);
    EXPECT_FALSE(spawner.IsRunning());
    EXPECT_EQ(count("boss"), 0u);
    session().MoveScroll();
    headless().frames(1);
    ASSERT_TRUE(spawner.IsRunning());
    EXPECT_EQ(spawner.gameObject().parent(), &skyArea());
    const auto spawned = events("boss");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]["action"], "spawn");
    EXPECT_EQ(spawned[0]["type"], "Boss2");
    game::BossController* b = boss();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TypeName(), "Boss2");
    EXPECT_EQ(b->gameObject().parent(), &skyArea());
    // The spawner stands at x = 3, yet the boss comes on at x = 0, three units above the spawner's
    // height.
    EXPECT_FLOAT_EQ(b->gameObject().position().x, 0);
    EXPECT_FLOAT_EQ(spawned[0]["y"].get<float>(), spawner.gameObject().position().y + 3);
}

TEST_F(BossManagerTest, StopsTheScrollOnceTheFrameAfterItWakesAndResumesItAfterTheBoss) {
    session().MoveScroll();
    // Inside the border as its stage appears, its stop height already passed.
    auto& spawner = spawnerAt({2, 5, 0}, "GroundBoss4", 0);
    // The reference turns false when the object is destroyed, so it can still be tested after the
    // spawner has gone.
    engine::Ref<engine::GameObject> object(&spawner.gameObject());
    headless().frames(1);
    EXPECT_TRUE(spawner.IsRunning());
    EXPECT_EQ(count("boss"), 1u);
    // The stop height is already passed, but on the waking frame the scroll still runs; the stop
    // follows one frame later.
    EXPECT_EQ(scrollSpeeds(), (std::vector<float>{1.6f}));
    headless().frames(1);
    EXPECT_EQ(scrollSpeeds(), (std::vector<float>{1.6f, 0}));
    // Whoever resumes the scroll meanwhile, this spawner never stops it again.
    session().MoveScroll();
    headless().frames(30);
    EXPECT_EQ(scrollSpeeds(), (std::vector<float>{1.6f, 0, 1.6f}));
    // Halted again by hand, so that the speed of 1.6 found at the end must come from the spawner's
    // resuming it.
    session().StopScroll();
    // The stage the spawner came from is replaced before its boss goes down.
    scene().destroy(stage_);
    headless().frames(1);
    // The spawner survives its stage because it hangs under the sky area by now.
    ASSERT_TRUE(object);
    destroyBoss();
    EXPECT_EQ(session().ScrollSpeedNow(), 1.6f);
    EXPECT_EQ(count("bonus"), 5u);
    EXPECT_FALSE(object) << "the spawner removes itself";
}

TEST_F(BossManagerTest, ABossDownBeforeTheStopHeightScattersFiveMedalsAndNeverStopsTheScroll) {
    session().MoveScroll();
    // The stop height of 50 is out of reach: at 1.6 units a second the few seconds of this test
    // climb less than 10.
    spawnerAt({-4, 6, 0}, "Boss3", 50);
    headless().frames(2);
    destroyBoss();
    // Just the opening start is recorded: with no stop made, the boss's end adds no further scroll
    // event.
    EXPECT_EQ(scrollSpeeds(), (std::vector<float>{1.6f}));
    const auto reports = events("boss");
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_EQ(reports[1]["action"], "destroyed");
    // The position is taken from the report of the boss's destruction, the centre from which the
    // medals are strewn.
    const Vec3 wreck{reports[1]["x"].get<float>(), reports[1]["y"].get<float>(), 0};
    const auto drops = events("bonus");
    ASSERT_EQ(drops.size(), 5u);
    std::vector<engine::GameObject*> medals;
    // Medals are sought directly under the scene's root, not under the sky area where the boss
    // flew.
    for (engine::GameObject* o : children(scene().root())) {
        if (o->name() == "Medal") {
            medals.push_back(o);
        }
    }
    ASSERT_EQ(medals.size(), 5u);
    // Strewn within three units of the wreck, and reaching well out into that circle.
    float farthest = 0;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const float dx = drops[i]["x"].get<float>() - wreck.x;
        const float dy = drops[i]["y"].get<float>() - wreck.y;
        // The small excess over 3 allows for rounding in the subtraction and the root.
        EXPECT_LE(std::sqrt(dx * dx + dy * dy), 3.0001f);
        farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy));
    }
    // Guards against a scatter that keeps within the limit but drops all five medals close to the
    // centre.
    EXPECT_GT(farthest, 1.65f);
    EXPECT_EQ(scene().find("BossWave"), nullptr);
}

TEST_F(BossManagerTest, WithoutABossForItsTypeItGoesAndNeverStopsTheScroll) {
    session().MoveScroll();
    // The list is cut to two templates, neither of them for Boss4, so the spawner wakes with
    // nothing to bring on. It must then remove itself without a boss event and without touching
    // the scroll.
    engine::Ref<engine::GameObject> spawner(
        &scene().instantiate(templateWith("BossWave", {{"_bossType", "Boss4"},
                                                       {"_bossPrefabs", {"Boss1", "GroundBoss1"}}}),
                             {0, 5, 0}, 0, &stage_));
    headless().frames(3);
    EXPECT_FALSE(spawner);
    EXPECT_EQ(count("boss"), 0u);
    EXPECT_EQ(scrollSpeeds(), (std::vector<float>{1.6f}));
}

} // namespace
