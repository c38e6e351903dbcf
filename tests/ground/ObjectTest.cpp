/*
 * Places ground objects and debris in a stage, fires shots or moves the camera, runs a few frames
 * and reads the results from the scene, the session's score and the recorded events. Objects can
 * go in two ways here: shot down, which scores and leaves things behind, or left below the view,
 * which does neither.
 */
#include "engine/Sprite.h"
#include "ground/DestroyObjectController.h"
#include "ground/GroundBossDebrisController.h"
#include "support/AirFixture.h"

namespace {

using engine::Vec3;
using game::DestroyObjectController;

class ObjectTest : public air::AirFixture {
  protected:
    ObjectTest() : stage_(&scene().createObject("Stage")) { player().setPosition({0, -7, 0}); }

    DestroyObjectController& objectAt(const std::string& name, Vec3 at,
                                      const nlohmann::json& fields = {}) {
        // Without fields the content's own template is used; with them, a variant that overrides
        // those fields. The name must belong to a template with a DestroyObjectController, as the
        // result is dereferenced unchecked.
        const engine::Template& t = fields.empty() ? prefab(name) : templateWith(name, fields);
        return *scene().instantiate(t, at, 0, stage_).getComponent<DestroyObjectController>();
    }
    engine::GameObject& stage() { return *stage_; }

  private:
    engine::GameObject* stage_;
};

TEST_F(ObjectTest, TheLastHitScoresAndLeavesExplosionDebrisAndItemInOneFrame) {
    auto& hut = objectAt("Hut", {3, 2, 0}, {{"_life", 2}});
    // The reference turns false once the object is destroyed, so it can be tested after the kill,
    // when hut itself must no longer be used.
    engine::Ref<DestroyObjectController> alive(&hut);
    auto* sprite = hut.gameObject().getComponent<engine::Sprite>();
    shotAt({3, 2, 0});
    headless().frames(1);
    EXPECT_EQ(sprite->color, (engine::Rgba{0, 1, 0, 1}));
    // The first of two lives is gone; eight frames after the shot the green flash must be over.
    headless().frames(7);
    EXPECT_EQ(sprite->color, (engine::Rgba{1, 1, 1, 1}));
    engine::Ref<engine::GameObject> first(&shotAt({3, 2, 0}));
    engine::Ref<engine::GameObject> second(&shotAt({3, 2, 0}));
    headless().frames(1);
    EXPECT_FALSE(alive);
    // Unequal means exactly one shot is left, whichever of the two was handled first.
    EXPECT_NE(static_cast<bool>(first), static_cast<bool>(second)) << "one shot goes, one flies on";
    const auto destroyed = events("destroyed");
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0]["kind"], "object");
    EXPECT_EQ(destroyed[0]["type"], "Hut");
    // Compared with the event's own score, so the test holds whatever number the content gives the
    // hut.
    EXPECT_EQ(session().Score(), destroyed[0]["score"].get<int>());
    EXPECT_GT(session().Score(), 0);
    EXPECT_NE(stage().find("GroundExplosionMedium"), nullptr);
    EXPECT_NE(stage().find("DebrisHut"), nullptr);
    const auto items = scene().findWithTag("Item");
    ASSERT_EQ(items.size(), 1u);
    // The item hangs under no parent, whereas the explosion and debris above were found in the
    // stage.
    EXPECT_EQ(items[0]->parent(), nullptr);
    EXPECT_EQ(count("item"), 1u);
    EXPECT_EQ(count("sound"), 0u) << "unlike a turret or a vehicle, an object goes silently";
}

TEST_F(ObjectTest, AnObjectLeftBehindGoesWithoutItsItem) {
    engine::Ref<DestroyObjectController> tank(&objectAt("FuelTank", {0, 0, 0}));
    headless().frames(1);
    ASSERT_EQ(count("spawn"), 1u);
    EXPECT_EQ(events("spawn")[0]["kind"], "object");
    // Moving the camera up instead of the tank down leaves it 8.7 below the view's centre.
    camera().setPosition({0, 8.7f, 0});
    headless().frames(1);
    EXPECT_FALSE(tank);
    EXPECT_TRUE(scene().findWithTag("Item").empty());
    EXPECT_EQ(count("destroyed"), 0u);
}

TEST_F(ObjectTest, DebrisAndWrecksStayUntilFarBelowTheView) {
    struct Case {
        bool bossWreck;
        float below;
        bool stays;
    };
    // Each pair brackets a border: plain debris goes between 8.6 and 8.7 below the camera, a boss
    // wreck between 10 and 10.2.
    const std::vector<Case> cases{
        {false, 8.6f, true}, {false, 8.7f, false}, {true, 10, true}, {true, 10.2f, false}};
    camera().setPosition({0, 20, 0});
    for (const Case& c : cases) {
        engine::GameObject* debris = nullptr;
        if (c.bossWreck) {
            debris = &scene().createObject("Wreck", &stage());
            debris->addComponent<game::GroundBossDebrisController>();
        } else {
            debris = &scene().instantiate(prefab("DebrisSmall"), {}, 0, &stage());
        }
        // With the camera at y 20, a row of 8.6 places the debris at y 11.4.
        debris->setPosition({0, 20 - c.below, 0});
        engine::Ref<engine::GameObject> lying(debris);
        headless().frames(1);
        EXPECT_EQ(static_cast<bool>(lying), c.stays)
            << (c.bossWreck ? "wreck " : "debris ") << c.below << " below";
    }
}

} // namespace
