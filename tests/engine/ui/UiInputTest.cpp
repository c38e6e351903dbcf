/*
 * Drives buttons and sliders with a made-up pointer, one frame per step, and checks the clicks,
 * values and recorded events that come out. Positions are given in canvas pixels and turned into
 * screen pixels before each frame. Handlers append to lists in the fixture, so a test can check
 * how often and in which order they ran. The slider tests build on the button fixture and share
 * its canvas and panel.
 */
#include "ComponentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

struct UiInputTest : ComponentFixture {
    GameObject& root = canvas("Canvas");
    // The panel covers the whole 128 x 228 canvas, so a position inside it is also a canvas
    // position: Ok spans x 44 to 84 and y 40 to 60.
    GameObject& panel = uiBox("Panel", root, 64, 114, 128, 228);
    GameObject& ok = uiBox("Ok", panel, 64, 50, 40, 20);
    std::vector<std::string> clicks;

    UiInputTest() {
        addButton(ok);
        headless->events().setRecording(true);
    }

    void addButton(GameObject& object) {
        object.addComponent<Button>().onClick =
            UiAction([this, name = object.name()](float) { clicks.push_back(name); });
    }

    // Puts the pointer at canvas (x, y), down or up, for one frame.
    void pointer(bool down, float x, float y) {
        // A press or release shows as a difference between two frames, so a click takes at least
        // two calls: one down, one up.
        headless.setPointer(down, screenOf(x, y));
        headless.frames(1);
    }

    std::vector<nlohmann::json> events(const std::string& name) {
        return headless.engine().events().recorded(name);
    }
};

} // namespace

TEST_F(UiInputTest, PressAndReleaseOverTheSameButtonClicksOnce) {
    pointer(true, 64, 50);
    EXPECT_TRUE(clicks.empty());
    // Moving while held is fine as long as the pointer stays over Ok; the second released frame
    // below must not click again.
    pointer(true, 70, 52);
    pointer(false, 70, 52);
    pointer(false, 70, 52);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    ASSERT_EQ(events("button").size(), 1u);
    EXPECT_EQ(events("button")[0]["name"], "Ok");
}

// The first drag starts on Ok and ends on Other; the second starts at y 10, below Ok's lower edge
// at 40, and slides onto it. Neither may click the button it ends on.
TEST_F(UiInputTest, NoClickUnlessPressAndReleaseAreBothOverIt) {
    uiBox("Other", panel, 64, 150, 40, 20);
    addButton(*scene.find("Other"));
    pointer(true, 64, 50);
    pointer(true, 64, 150);
    pointer(false, 64, 150);
    pointer(true, 64, 10);
    pointer(true, 64, 50);
    pointer(false, 64, 50);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiInputTest, HiddenOrNotInteractableButtonsDoNotClick) {
    // Hiding the parent is enough to take Ok out of reach, for the pointer and for clickByName
    // alike.
    panel.setActive(false);
    pointer(true, 64, 50);
    EXPECT_FALSE(headless->ui().pointerOverControl());
    pointer(false, 64, 50);
    EXPECT_FALSE(headless->ui().clickByName(scene, "Ok"));

    panel.setActive(true);
    ok.getComponent<Button>()->interactable = false;
    pointer(true, 64, 50);
    pointer(false, 64, 50);
    EXPECT_FALSE(headless->ui().clickByName(scene, "Ok"));
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(events("button").empty());
}

// The button on the higher canvas wins though it was made first; a blocking image over a
// button takes the press from it.
TEST_F(UiInputTest, TheTopmostControlTakesThePress) {
    GameObject& overlay = canvas("Overlay", 1);
    GameObject& high = uiBox("High", overlay, 64, 50, 40, 20);
    addButton(high);
    GameObject& low = canvas("Low", -1);
    addButton(uiBox("Low button", low, 64, 50, 40, 20));
    pointer(true, 64, 50);
    pointer(false, 64, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"High"});

    // The veil spans the whole canvas on the higher overlay. The list keeps its single entry, so
    // the press reaches neither High nor the button on the lower canvas.
    GameObject& veil = uiBox("Veil", overlay, 64, 114, 128, 228);
    veil.addComponent<Image>().blocksPointer = true;
    pointer(true, 64, 50);
    pointer(false, 64, 50);
    EXPECT_EQ(clicks, std::vector<std::string>{"High"});
}

// The interface keeps its list of controls between frames: a button given to a shown object,
// or taken from it, counts from the next frame on.
TEST_F(UiInputTest, AButtonAddedOrRemovedInPlayCountsFromTheNextFrame) {
    GameObject& later = uiBox("Later", panel, 64, 150, 40, 20);
    pointer(false, 64, 150);
    EXPECT_FALSE(headless->ui().pointerOverControl());
    addButton(later);
    pointer(false, 64, 150);
    EXPECT_TRUE(headless->ui().pointerOverControl());
    // Just the component goes; the object stays shown. The last check, over Ok, makes sure the
    // other button still counts.
    scene.destroy(*later.getComponent<Button>());
    pointer(false, 64, 150);
    pointer(false, 64, 150);
    EXPECT_FALSE(headless->ui().pointerOverControl());
    pointer(false, 64, 50);
    EXPECT_TRUE(headless->ui().pointerOverControl());
}

// At 64, 100 there is just the bare panel, which is no control. The picture at 64, 150 becomes one
// when its image blocks the pointer.
TEST_F(UiInputTest, PointerOverControlUsesTheCurrentPositionHeldOrNot) {
    GameObject& picture = uiBox("Picture", panel, 64, 150, 40, 20);
    auto& image = picture.addComponent<Image>();
    const std::vector<std::tuple<bool, float, float, bool>> table{{false, 64, 50, true},
                                                                  {true, 64, 50, true},
                                                                  {true, 64, 100, false},
                                                                  {false, 64, 100, false},
                                                                  {false, 64, 150, false}};
    for (const auto& [down, x, y, over] : table) {
        pointer(down, x, y);
        EXPECT_EQ(headless->ui().pointerOverControl(), over) << x << "," << y;
    }
    image.blocksPointer = true;
    pointer(false, 64, 150);
    EXPECT_TRUE(headless->ui().pointerOverControl());
}

TEST_F(UiInputTest, ScriptedInputFindsButtonsByName) {
    EXPECT_TRUE(headless->ui().clickByName(scene, "Ok"));
    EXPECT_FALSE(headless->ui().clickByName(scene, "Missing"));
    // Panel exists but has no button, so finding the object by name is not enough.
    EXPECT_FALSE(headless->ui().clickByName(scene, "Panel"));
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

    const auto centre = headless->ui().screenCentreOf(scene, "Ok");
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, 640);
    EXPECT_FLOAT_EQ(centre->y, 500);
    EXPECT_FALSE(headless->ui().screenCentreOf(scene, "Missing").has_value());
    // The centre comes in screen pixels, ten to the canvas pixel, while pointer takes canvas
    // pixels: 640 / 10 gives 64.
    pointer(true, centre->x / 10, centre->y / 10);
    pointer(false, centre->x / 10, centre->y / 10);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));
}

namespace {

// A slider from canvas x 14 to 114 with a 10 px handle: the handle's centre travels 19..109.
struct SliderTest : UiInputTest {
    GameObject& object = uiBox("Sensitivity", panel, 64, 100, 100, 10);
    Slider& slider = object.addComponent<Slider>();
    std::vector<float> changes;

    SliderTest() {
        // The handle's width shortens the travel by half a handle at each end, which leaves 90 px
        // for values 0 to 10.
        slider.handleSprite = &frame("handle", 10, 10);
        slider.maxValue = 10;
        slider.onValueChanged = UiAction([this](float v) { changes.push_back(v); });
    }
};

} // namespace

TEST_F(SliderTest, DragThatSlidesOffKeepsTrackingUntilRelease) {
    // The value follows the pointer's x along the travel: (64 - 19) / 90 is 0.5, so 5; further
    // down, 41.5 gives 0.25, so 2.5, and -50 is held at 0.
    pointer(true, 64, 100);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    pointer(true, 109, 100);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    pointer(true, 41.5f, 200);
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    // The drag goes on, yet the pointer is not over a control: that answer goes by position alone.
    EXPECT_FALSE(headless->ui().pointerOverControl());
    pointer(true, -50, 200);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    // Letting go at x 64 does not set 5; the value stays where the last held frame put it.
    pointer(false, 64, 100);
    EXPECT_EQ(changes, (std::vector<float>{5, 10, 2.5f, 0}));

    // A press that begins off the slider does not take hold of it when it slides on, so neither
    // value nor events change.
    pointer(true, 64, 200);
    pointer(true, 64, 100);
    pointer(false, 64, 100);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    ASSERT_EQ(events("slider").size(), 4u);
    EXPECT_EQ(events("slider")[1]["value"], 10.0);
}

// The rows run in order on one slider, each starting from the value before it. 3.6 rounds to 4 and
// notifies, then 4.2 rounds to 4 again and stays silent; 42 is held at 10, so the final 10 is
// silent too. Six calls give four changes.
TEST_F(SliderTest, SetValueClampsRoundsAndNotifiesOnlyOnChange) {
    slider.wholeNumbers = true;
    const std::vector<std::pair<float, float>> table{{3.4f, 3}, {3.6f, 4}, {4.2f, 4},
                                                     {-5, 0},   {42, 10},  {10, 10}};
    for (const auto& [given, kept] : table) {
        slider.setValue(given);
        EXPECT_FLOAT_EQ(slider.value(), kept) << given;
    }
    EXPECT_EQ(changes, (std::vector<float>{3, 4, 0, 10}));
    slider.setValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider.value(), 7);
    EXPECT_EQ(changes.size(), 4u);
}
