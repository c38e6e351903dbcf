#include "pickups/BonusController.h"
#include "pickups/ItemController.h"
#include "support/AirFixture.h"

namespace {

class PickupTest : public air::AirFixture {};

TEST_F(PickupTest, ItemSwingsLeftFirstOnceEveryFourSecondsAndGoesBelowTheView) {
    player().setPosition({-6, -6, 0});
    engine::GameObject& item = scene().instantiate(prefab("Item"), {5, 0, 0}, 0);
    engine::Ref<engine::GameObject> alive(&item);
    headless().frames(15);
    EXPECT_LT(item.position().x, 5);
    headless().frames(45);
    EXPECT_NEAR(item.position().x, 2, 0.01);
    headless().frames(120);
    EXPECT_NEAR(item.position().x, 8, 0.01);
    headless().frames(60);
    EXPECT_NEAR(item.position().x, 5, 0.01);
    camera().setPosition({0, game::GameManager::DisappearBorderY, 0});
    headless().frames(1);
    EXPECT_TRUE(alive) << "exactly on the border stays";
    camera().setPosition({0, game::GameManager::DisappearBorderY + 0.01f, 0});
    headless().frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(count("item"), 1u);
}

TEST_F(PickupTest, MedalCountsOnlyWhenTheHelicopterTouchesIt) {
    player().setPosition({-6, -6, 0});
    engine::GameObject& medal = scene().instantiate(prefab("Medal"), {0, 0, 0}, 0);
    engine::Ref<engine::GameObject> alive(&medal);
    shotAt({0, 0, 0});
    headless().frames(2);
    ASSERT_TRUE(alive);
    EXPECT_EQ(session().Score(), 0);
    player().setPosition({0, 0, 0});
    headless().frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(session().Score(), 500);
    EXPECT_EQ(session().BonusCount(), 1);
    EXPECT_EQ(count("bonus"), 1u);
}

} // namespace
