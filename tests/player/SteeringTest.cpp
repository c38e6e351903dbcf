/*
 * Tests the arithmetic that turns finger movement into helicopter movement, without the rest of
 * the game. SnapY is checked alone, while Step is run on a bare object in an empty scene. Step
 * compares the current viewport point with the one kept in the caller's variable, moves the object
 * by the difference times a factor, then snaps and limits the position. The last test covers the
 * stage before that, where GetViewportPoint turns screen pixels into such points.
 */
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessEngine.h"
#include "player/DragSteering.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// One row is 0.0625 high. 0.03125 is half a row and goes to row 0, 0.09375 is one and a half and
// goes to row 2, which is 0.125; plain rounding away from zero would send the first to row 1.
TEST(DragSteeringTest, SnapsYToSixteenthsWithHalvesToTheEvenRow) {
    struct Case {
        float y;
        float snapped;
    };
    for (const Case c : {Case{0.03125f, 0}, Case{0.09375f, 0.125f}, Case{-0.03125f, 0},
                         Case{-0.09375f, -0.125f}, Case{0.1f, 0.125f}, Case{0.0625f, 0.0625f}}) {
        EXPECT_FLOAT_EQ(DragSteering::SnapY(c.y), c.snapped) << c.y;
    }
}

class DragStepTest : public ::testing::Test {
  protected:
    // Content and registry stand before the engine because it is constructed from them, and
    // members are initialised in this order.
    engine::Content content;
    engine::Registry registry;
    engine::HeadlessEngine headless{content, registry};
    engine::GameObject* helicopter = nullptr;

    void SetUp() override { helicopter = &headless->startEmptyScene("Test").createObject("H"); }
};

TEST_F(DragStepTest, AFreshDragStartsWhereTheFingerIsWithoutMoving) {
    engine::Vec3 before;
    // A zero previous point means a new drag: Step stores the finger's point, moves nothing and
    // returns true. The next call returns false and moves by 0.1 times 15, or 1.5.
    EXPECT_TRUE(DragSteering::Step(*helicopter, before, {0.5f, 0.5f, 0}, 15));
    EXPECT_EQ(helicopter->localPosition(), (engine::Vec3{}));
    EXPECT_EQ(before, (engine::Vec3{0.5f, 0.5f, 0}));
    EXPECT_FALSE(DragSteering::Step(*helicopter, before, {0.6f, 0.5f, 0}, 15));
    EXPECT_NEAR(helicopter->localPosition().x, 1.5f, 1e-5);
}

TEST_F(DragStepTest, HoldsTheHelicopterInsideItsRangeWithZeroDepth) {
    struct Case {
        engine::Vec3 move;
        engine::Vec3 expected;
    };
    // With a factor of 10 the sideways moves ask for 4 units and stop at 3.5, and the vertical
    // ones ask for 7 and stop at 6.
    for (const Case c : {Case{{0.4f, 0, 0}, {3.5f, 0, 0}}, Case{{-0.4f, 0, 0}, {-3.5f, 0, 0}},
                         Case{{0, -0.7f, 0}, {0, -6, 0}}, Case{{0, 0.7f, 0}, {0, 6, 0}}}) {
        // Starts at a depth of 0.25 to show that a step resets it to zero.
        helicopter->setLocalPosition({0, 0, 0.25f});
        engine::Vec3 before{0.5f, 0.5f, 0};
        DragSteering::Step(*helicopter, before, engine::Vec3{0.5f, 0.5f, 0} + c.move, 10);
        EXPECT_EQ(helicopter->localPosition(), c.expected);
    }
}

TEST_F(DragStepTest, AVerySlowVerticalDragStaysOnItsRow) {
    engine::Vec3 before{0.5f, 0.5f, 0};
    for (int i = 1; i <= 10; ++i) {
        // Each step is 0.002 times 15, or 0.03 units, just under the half row of 0.03125, so it
        // snaps back to row 0. The remainder is not carried over, so ten such steps still add up
        // to nothing.
        DragSteering::Step(*helicopter, before, {0.5f, 0.5f + 0.002f * static_cast<float>(i), 0},
                           15);
    }
    EXPECT_EQ(helicopter->localPosition().y, 0);
}

// A drag across the playfield moves the helicopter as far on a wide screen as on a phone: on
// the wide screen the band is a third of the screen, and sideways travel counts against it.
TEST_F(DragStepTest, ADragAcrossThePlayfieldMovesAsFarOnAWideScreen) {
    engine::GameObject& cameraObject = helicopter->scene().createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    const engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    struct Case {
        int width;
        int height;
        float bandWidth; // screen pixels
    };
    // At 1920 x 1080 the band is 1080 * 128 / 228, about 606 pixels wide. The drag runs from a
    // quarter of the band left of the middle to a quarter right of it, about 303 pixels, and has
    // to count as 0.5 on each screen.
    for (const Case c :
         {Case{1280, 2280, 1280}, Case{1080, 2400, 1080}, Case{1920, 1080, 1080 * 128.0f / 228}}) {
        headless->resizeScreen(c.width, c.height);
        const float from = static_cast<float>(c.width) / 2 - c.bandWidth / 4;
        const engine::Vec3 start = DragSteering::GetViewportPoint(camera, from, 500);
        const engine::Vec3 end =
            DragSteering::GetViewportPoint(camera, from + c.bandWidth / 2, 500);
        EXPECT_NEAR(end.x - start.x, 0.5f, 1e-3f) << c.width << " x " << c.height;
        EXPECT_EQ(end.y, start.y);
    }
}

} // namespace
} // namespace game
