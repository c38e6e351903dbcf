/*
 * Drives the settings screen with a simulated finger and checks what reaches the store, the banner
 * and the small copy of the player. Tests open the scene, move the slider or drag on the free
 * screen, then leave by OK, Cancel or back. The slider's value is added to a base gain of 10,
 * which sets how far the copy moves for a given finger travel. A stored value has to be in place
 * before the scene opens, as the slider takes it from there.
 */
#include "ScreenFixture.h"
#include "engine/ui/Slider.h"
#include "screens/SettingManager.h"

namespace game::testing {
namespace {

class SettingScreenTest : public ScreenTest {
  protected:
    // Half a second is enough for the fade-in to end, so tests start from a clear screen.
    void openSettings() {
        open("SettingScene");
        headless->runFor(0.5);
    }

    engine::Slider& slider() { return *object("Canvas/Slider").getComponent<engine::Slider>(); }
    engine::GameObject& copy() { return object("Main Camera/Player"); }
    engine::Vec2 screenCentreOf(const std::string& name) {
        return *engine().ui().screenCentreOf(scene(), name);
    }
    engine::Vec2 screenSize() {
        return {static_cast<float>(engine().display().screenWidth()),
                static_cast<float>(engine().display().screenHeight())};
    }

    // Holds the finger down at each point for a frame, then lifts it.
    void drag(const std::vector<engine::Vec2>& points) {
        // The list must hold at least one point, because the lift happens at the last one. Each
        // point gets its own frame so that the game sees every position.
        for (const engine::Vec2 p : points) {
            headless->setPointer(true, p);
            headless->frames(1);
        }
        headless->setPointer(false, points.back());
        headless->frames(1);
    }

    // Puts the slider's handle at the given fraction of its track with the finger.
    void slideTo(float fraction) {
        // Presses the handle's middle first, then moves along the track. The track is 80 of the
        // canvas's 128 units wide, so on a screen 640 wide half of it is 200 pixels: fraction 0
        // lands 200 left of the centre and 1 lands 200 right.
        const engine::Vec2 c = screenCentreOf("Slider");
        const float halfTrack = screenSize().x * 40 / 128;
        drag({c, {c.x - halfTrack + 2 * halfTrack * fraction, c.y}});
    }

    float storedAdjust() { return headless->memoryStore().getFloat(SettingManager::AdjustKey, -1); }
};

TEST_F(SettingScreenTest, OpensWithTheBottomBannerAndTheStoredValueAndOkStoresItUntouched) {
    // Here -1 stands for nothing stored, which must show the default 5. The restart gives each
    // round a new store, so the save count begins at 0 again.
    for (const float stored : {-1.0f, 7.5f}) {
        restart();
        if (stored >= 0) {
            headless->memoryStore().setFloat(SettingManager::AdjustKey, stored);
        }
        openSettings();
        const float expected = stored >= 0 ? stored : 5;
        EXPECT_EQ(bannerActions(), std::vector<std::string>{"request Bottom"});
        EXPECT_FLOAT_EQ(slider().value(), expected);
        EXPECT_NEAR(fadeAlpha(), 0, 1e-5f);

        click("OkButton");
        EXPECT_EQ(headless->memoryStore().saveCount(), 1);
        EXPECT_FLOAT_EQ(headless->memoryStore().saved()[SettingManager::AdjustKey].get<float>(),
                        expected);
        EXPECT_EQ(bannerActions(), (std::vector<std::string>{"request Bottom", "destroy"}));
        EXPECT_EQ(soundsPlayed().back(), "Click");
        EXPECT_EQ(framesUntilScene("TitleScene", 60), 30);
    }
}

TEST_F(SettingScreenTest, CancelAfterMovingTheSliderStoresNothingAndTheGameKeepsTheOldValue) {
    headless->memoryStore().setFloat(SettingManager::AdjustKey, 3);
    openSettings();
    slideTo(1);
    ASSERT_FLOAT_EQ(slider().value(), 10);
    const auto sliderEvents = eventsNamed("slider");
    ASSERT_FALSE(sliderEvents.empty());
    EXPECT_FLOAT_EQ(sliderEvents.back()["value"].get<float>(), 10);

    click("CancelButton");
    // Writing the 3 above did not count as a save, so 0 means that Cancel saved nothing.
    EXPECT_EQ(headless->memoryStore().saveCount(), 0);
    EXPECT_FLOAT_EQ(storedAdjust(), 3);
    EXPECT_EQ(framesUntilScene("TitleScene", 60), 30);
    open("GameScene");
    headless->frames(1);
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetPlayerController()->MoveSpeedAdjust(), 3);
}

TEST_F(SettingScreenTest, BackActsAsCancel) {
    openSettings();
    slideTo(0);
    engine().input().requestBack();
    headless->frames(1);
    EXPECT_EQ(bannerActions(), (std::vector<std::string>{"request Bottom", "destroy"}));
    EXPECT_EQ(headless->memoryStore().saveCount(), 0);
    EXPECT_EQ(framesUntilScene("TitleScene", 60), 30);
}

TEST_F(SettingScreenTest, AHigherSliderValueMovesTheCopyFurtherForTheSameFingerTravel) {
    const engine::Vec2 size = screenSize();
    const engine::Vec2 start{size.x * 0.3f, size.y * 0.4f};
    const engine::Vec2 travel{size.x * 0.1f, 0};
    std::vector<float> moved;
    for (const float fraction : {0.0f, 1.0f}) {
        restart();
        openSettings();
        slideTo(fraction);
        // Read after the slider was set, so that only the drag below is measured. The restart has
        // already put the copy back at its starting place.
        const float before = copy().localPosition().x;
        drag({start, start + travel * 0.5f, start + travel});
        moved.push_back(copy().localPosition().x - before);
    }
    // A tenth of the screen's width times the gain: 10 + 0, then 10 + 10.
    EXPECT_NEAR(moved[0], 1.0f, 1e-3f);
    EXPECT_NEAR(moved[1], 2.0f, 1e-3f);
}

TEST_F(SettingScreenTest, ADragFromTheSliderOntoTheFreeScreenMovesTheCopyFromThereWithoutAJump) {
    openSettings();
    const engine::Vec2 size = screenSize();
    const engine::Vec2 onSlider = screenCentreOf("Slider");
    const engine::Vec3 home = copy().localPosition();
    const engine::Vec2 offSlider{onSlider.x, size.y * 0.5f};
    // Straight up, so that the slider, still held, keeps its value.
    const engine::Vec2 further{offSlider.x, offSlider.y + size.y * 0.1f};
    // The step from onSlider to offSlider is the one that must not count; only offSlider to
    // further moves the copy.
    drag({onSlider, onSlider, offSlider, further});
    EXPECT_FLOAT_EQ(slider().value(), 5);
    const engine::Vec3 moved = copy().localPosition() - home;
    // Only the travel after leaving the slider counts: 0.1 * 1.78125 of the viewport at the
    // gain 10 + 5 is 2.671875 units, and the row snap puts the copy on 0.6875.
    EXPECT_NEAR(moved.x, 0, 1e-6f);
    // From -2 the travel leads to 0.671875, and the snap shifts that by 0.015625 to 0.6875.
    EXPECT_FLOAT_EQ(copy().localPosition().y, 0.6875f);
    EXPECT_FLOAT_EQ(home.y, -2);
}

} // namespace
} // namespace game::testing
