#include "BossFixture.h"
#include "engine/Collider.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

namespace {

using engine::Vec3;

constexpr engine::Rgba Green{0, 1, 0, 1};
constexpr engine::Rgba White{1, 1, 1, 1};

class BossBodyTest : public bosses::BossFixture {
  protected:
    static int fires(const game::BossController& boss, const char* fireName) {
        int found = 0;
        const engine::GameObject& body = *boss.gameObject().find("Body");
        for (std::size_t i = 0; i < body.childCount(); ++i) {
            found += body.child(i).name() == fireName ? 1 : 0;
        }
        return found;
    }
};

TEST_F(BossBodyTest, FiresAtEveryQuarterLeftAndNoneNorFlashAtTheKill) {
    auto& boss = bossAt("GroundBoss1", {0, 3, 0}, {{"_life", 100}});
    std::vector<int> fireLives;
    int before = 0;
    for (int hit = 0; hit < 100; ++hit) {
        shoot(boss, 1);
        headless().frames(1);
        const int now = fires(boss, "GroundBossFire");
        if (now != before) {
            fireLives.push_back(boss.Life());
        }
        before = now;
        // Let each flash end, so that the last one seen is the killing hit's own.
        headless().frames(hit < 99 ? 6 : 0);
    }
    EXPECT_EQ(fireLives, (std::vector<int>{75, 50, 25}));
    EXPECT_TRUE(boss.IsDestroyed());
    EXPECT_EQ(boss.gameObject().find("Body")->getComponent<engine::Sprite>()->color, White);
    EXPECT_EQ(session().Score(), boss.Score()) << "the score comes with the killing hit";
    EXPECT_EQ(count("boss"), 0u) << "the report waits for the end of the explosions";
}

TEST_F(BossBodyTest, FlashTintsBodyAndRotorsOnceForHitsInQuickSuccession) {
    auto& boss = bossAt("Boss2", {0, 3, 0}, {{"_life", 10}});
    const engine::GameObject& self = boss.gameObject();
    std::vector<engine::Sprite*> sprites{self.find("Body")->getComponent<engine::Sprite>()};
    const engine::GameObject& rotors = *self.find("Body/Rotors");
    ASSERT_GE(rotors.childCount(), 2u);
    for (std::size_t i = 0; i < rotors.childCount(); ++i) {
        sprites.push_back(rotors.child(i).getComponent<engine::Sprite>());
    }
    shoot(boss, 1);
    headless().frames(1);
    for (engine::Sprite* sprite : sprites) {
        EXPECT_EQ(sprite->color, Green);
    }
    headless().frames(2);
    shoot(boss, 1);
    headless().frames(1);
    EXPECT_EQ(boss.Life(), 8);
    // The first flash still ends a tenth of a second after it began.
    headless().frames(3);
    for (engine::Sprite* sprite : sprites) {
        EXPECT_EQ(sprite->color, White);
    }
}

// (Content may not give a negative life: the loader refuses it.)
TEST_F(BossBodyTest, ALifeOfNoneDiesAtTheFirstHitAndLaterShotsOfTheFrameFlyOn) {
    for (int life : {1, 0}) {
        SCOPED_TRACE(life);
        auto& boss = bossAt("GroundBoss2", {0, 3, 0}, {{"_life", life}});
        const int shotsBefore = shotsFlying();
        shoot(boss, 3);
        headless().frames(1);
        EXPECT_TRUE(boss.IsDestroyed());
        EXPECT_EQ(shotsFlying(), shotsBefore + 2) << "only the killing shot is consumed";
        // The hull stays in place for its explosions; shots pass through it untouched.
        shoot(boss, 1);
        headless().frames(1);
        EXPECT_EQ(shotsFlying(), shotsBefore + 3);
        for (engine::GameObject* shot : scene().findWithTag("Shot")) {
            scene().destroy(*shot);
        }
        scene().destroy(boss.gameObject());
        headless().frames(1);
    }
}

// The frames after the killing hit at which the destroyed callback and the small blasts come,
// with the callback called exactly once.
struct DeathTimeline {
    const char* boss;
    int firstBlastFrame;
    int callbackFrame;
};

void PrintTo(const DeathTimeline& c, std::ostream* os) {
    *os << c.boss;
}

class BossDeathTimelineTest : public BossBodyTest,
                              public testing::WithParamInterface<DeathTimeline> {};

TEST_P(BossDeathTimelineTest, BlastsThenTheCallbackToTheFrame) {
    const DeathTimeline& expected = GetParam();
    auto& boss = bossAt(expected.boss, {1, 3, 0}, {{"_life", 1}});
    engine::Ref<engine::GameObject> object(&boss.gameObject());
    std::vector<Vec3> calls;
    boss.SetDestroyedAction([&calls](Vec3 at) { calls.push_back(at); });
    shoot(boss, 1);
    headless().frames(1);
    const auto killFrame = static_cast<int>(engine().clock().frame());
    const Vec3 where = boss.gameObject().position();
    headless().frames(expected.callbackFrame - 1);
    EXPECT_TRUE(calls.empty());
    headless().frames(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], where);
    headless().frames(1);
    EXPECT_FALSE(object) << "the boss goes in the callback's frame";

    std::vector<int> blastFrames;
    std::vector<int> finalFrames;
    for (const auto& sound : events("sound")) {
        const int frame = sound["frame"].get<int>() - killFrame;
        (sound["effect"] == "GroundExplosion" ? blastFrames : finalFrames).push_back(frame);
    }
    ASSERT_EQ(blastFrames.size(), 15u);
    EXPECT_EQ(blastFrames.front(), expected.firstBlastFrame);
    EXPECT_EQ(blastFrames.back(), expected.firstBlastFrame + 14 * 12);
    EXPECT_EQ(finalFrames, (std::vector<int>{expected.callbackFrame}));
    const auto reports = events("boss");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["action"], "destroyed");
    EXPECT_EQ(reports[0]["type"], expected.boss);
    EXPECT_EQ(reports[0]["score"].get<int>(), session().Score());
    // The big blast and the wreck stay behind at the scene's top level.
    const std::string wreck = std::string(expected.boss) + "Wreck";
    engine::GameObject* left = scene().find(wreck);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->parent(), nullptr);
    EXPECT_EQ(left->position(), where);
}

INSTANTIATE_TEST_SUITE_P(SkyAndGround, BossDeathTimelineTest,
                         testing::Values(DeathTimeline{"Boss3", 60, 240},
                                         DeathTimeline{"GroundBoss3", 0, 180}));

TEST_F(BossBodyTest, ASkyBossLosesItsColliderAndSinksOntoItsShadow) {
    auto& boss = bossAt("Boss1", {0, 3, 0}, {{"_life", 30}});
    engine::GameObject& self = boss.gameObject();
    engine::GameObject& body = *self.find("Body");
    engine::GameObject& shadow = *self.find("Shadow");
    const Vec3 shadowStart = shadow.localPosition();
    shoot(boss, 6);
    headless().frames(1);
    ASSERT_EQ(fires(boss, "BossFire"), 1) << "the hit that leaves 25 sets a fire";
    shoot(boss, 24);
    headless().frames(1);
    ASSERT_TRUE(boss.IsDestroyed());
    headless().frames(1);
    EXPECT_EQ(self.getComponent<engine::CircleCollider>(), nullptr);
    // Ten steps a tenth of a second apart, the first at the killing hit.
    headless().frames(58);
    EXPECT_NEAR(body.localScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(shadow.localScale().y, 1.5f, 1e-4f);
    EXPECT_NEAR(shadow.localPosition().x, shadowStart.x - 1.0f, 1e-4f);
    EXPECT_NEAR(shadow.localPosition().y, shadowStart.y + 1.5f, 1e-4f);
    // The fire shrinks with the body it burns on.
    const engine::GameObject* fire = body.find("BossFire");
    ASSERT_NE(fire, nullptr);
    EXPECT_NEAR(fire->lossyScale().x, 0.8f, 1e-4f);
}

// How far round the boss its wear and its death are strewn: the small fires within 1.5 of it,
// the small blasts within 2 of a sky boss and 3 of a ground boss, each reaching out over most
// of its circle.
struct Radii {
    const char* boss;
    float fireRadius;
    float blastRadius;
};

void PrintTo(const Radii& c, std::ostream* os) {
    *os << c.boss;
}

class BossRadiiTest : public BossBodyTest, public testing::WithParamInterface<Radii> {};

TEST_P(BossRadiiTest, FiresAndBlastsLieWithinTheirRadii) {
    const Radii& c = GetParam();
    constexpr int Fires = 24;
    auto& boss = bossAt(c.boss, {1, 3, 0}, {{"_life", 25 * Fires + 1}});
    engine::GameObject& body = *boss.gameObject().find("Body");
    const std::size_t bodyParts = body.childCount();
    // Each frame's 25 hits pass one multiple of 25, and one fire comes.
    for (int i = 0; i < Fires; ++i) {
        shoot(boss, 25);
        headless().frames(1);
    }
    ASSERT_EQ(body.childCount(), bodyParts + Fires);
    const auto farthest = [](const std::vector<Vec3>& offsets, float radius) {
        float most = 0;
        for (const Vec3& o : offsets) {
            const float r = std::hypot(o.x, o.y);
            EXPECT_LE(r, radius + 1e-4f);
            most = std::max(most, r);
        }
        return most;
    };
    std::vector<Vec3> fires;
    for (std::size_t i = bodyParts; i < body.childCount(); ++i) {
        fires.push_back(body.child(i).position() - boss.gameObject().position());
    }
    EXPECT_GT(farthest(fires, c.fireRadius), 0.6f * c.fireRadius);

    // What comes at the scene's top level in each frame from the killing hit until the boss
    // reports its end: its small blasts.
    const auto rootObjects = [this] {
        const auto found = children(scene().root());
        return std::set<const engine::GameObject*>(found.begin(), found.end());
    };
    std::set<const engine::GameObject*> before = rootObjects();
    engine::Ref<engine::GameObject> alive(&boss.gameObject());
    std::vector<Vec3> blasts;
    shoot(boss, 1);
    for (int frame = 0; alive && count("boss") == 0 && frame < 600; ++frame) {
        headless().frames(1);
        if (!alive || count("boss") > 0) {
            break;
        }
        ASSERT_TRUE(boss.IsDestroyed());
        for (engine::GameObject* object : children(scene().root())) {
            if (!before.contains(object) && object->name() != "Shot") {
                blasts.push_back(object->position() - boss.gameObject().position());
            }
        }
        before = rootObjects();
    }
    ASSERT_EQ(blasts.size(), 15u);
    EXPECT_GT(farthest(blasts, c.blastRadius), 0.6f * c.blastRadius);
}

INSTANTIATE_TEST_SUITE_P(SkyAndGround, BossRadiiTest,
                         testing::Values(Radii{"Boss1", 1.5f, 2}, Radii{"GroundBoss1", 1.5f, 3}));

} // namespace
