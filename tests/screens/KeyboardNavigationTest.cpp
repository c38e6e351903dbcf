/*
 * Plays the menus with keys alone and checks which controls the focus can reach, how it is drawn
 * and what confirming or moving sideways does. Key presses go into a key pad, from there into one
 * input sample, and the headless engine runs one frame on it; the focused control's name is then
 * read back from the UI. The reachability tests build on this by replaying ever longer arrow paths
 * from a fresh focus, so they see a screen as a graph of control names.
 */
#include "ScreenFixture.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/KeyPad.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Slider.h"
#include "screens/PracticePanel.h"

#include <deque>
#include <map>
#include <set>

namespace game::testing {
namespace {

using engine::Key;

class KeyboardNavigationTest : public ScreenTest {
  protected:
    // Each key goes down and up again before the pad fills the sample, so nothing stays held into
    // the next call and the same key twice counts as two presses. Keys given together share one
    // frame.
    void frameWith(std::initializer_list<Key> pressed) {
        for (Key k : pressed) {
            keys.key(k, true);
            keys.key(k, false);
        }
        engine::Input::Sample sample;
        keys.fill(sample);
        headless->setInput(sample);
        headless->frames(1);
    }

    // An empty name stands for no focus, so callers can compare the result without a null check.
    std::string focusedName() {
        const engine::Behaviour* focused = engine().ui().focusedControl();
        return focused != nullptr ? focused->gameObject().name() : "";
    }

    // Every control the arrows reach from the first one, walking the focus breadth first; a
    // tap between walks takes the focus away so that each walk starts afresh.
    std::set<std::string> reachable() {
        const Key arrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
        std::map<std::string, std::vector<Key>> paths;
        std::deque<std::string> queue;
        // The first arrow press only shows the focus and moves nothing, so the control it lands on
        // is the start of the walk and has an empty path.
        frameWith({Key::Down});
        paths[focusedName()] = {};
        queue.push_back(focusedName());
        while (!queue.empty()) {
            const std::vector<Key> path = paths[queue.front()];
            queue.pop_front();
            for (Key arrow : arrows) {
                // Each arrow is tried from a clean start: a tap drops the focus, Down brings it
                // back to the first control, and the stored path leads to the control being
                // explored. For a path of Down, Right and the arrow Up, the presses are Down,
                // Down, Right, Up.
                headless->setPointer(true, {0, 0});
                headless->frames(1);
                headless->setPointer(false, {0, 0});
                headless->frames(1);
                frameWith({Key::Down});
                for (Key step : path) {
                    frameWith({step});
                }
                frameWith({arrow});
                // A name enters the queue once, on its first sighting, which is what ends the
                // search on screens whose focus runs in circles. Controls are told apart by name
                // alone, so the names on a screen have to differ.
                if (!paths.contains(focusedName())) {
                    auto longer = path;
                    longer.push_back(arrow);
                    paths[focusedName()] = longer;
                    queue.push_back(focusedName());
                }
            }
        }
        std::set<std::string> names;
        for (const auto& [name, path] : paths) {
            names.insert(name);
        }
        return names;
    }

    // Belongs to the fixture and not to the engine, so the same pad serves a test across its
    // restarts.
    engine::KeyPad keys;
};

TEST_F(KeyboardNavigationTest, ArrowsReachEveryButtonOfEachScreenAndNothingUnderAPanel) {
    open("TitleScene");
    headless->frames(60);
    EXPECT_EQ(reachable(), (std::set<std::string>{"StartButton", "RecordsButton", "SettingButton",
                                                  "OptionsButton", "PrivacyPolicyButton"}));
    // The panel covers the start and settings buttons; the privacy-policy link below it stays
    // in reach, as it does for the pointer.
    object("Canvas/DifficultyPanel").setActive(true);
    EXPECT_EQ(reachable(),
              (std::set<std::string>{"EasyButton", "NormalButton", "HardButton", "PracticeButton",
                                     "CloseButton", "PrivacyPolicyButton"}));
    object("Canvas/DifficultyPanel").setActive(false);
    object("Canvas/RecordsPanel").setActive(true);
    EXPECT_EQ(reachable(), (std::set<std::string>{"RecordsEasyTab", "RecordsNormalTab",
                                                  "RecordsHardTab", "RecordsBackButton"}));
    object("Canvas/RecordsPanel").setActive(false);
    // Areas not reached are no controls; area 1 always is one.
    object("Canvas/PracticePanel").getComponent<game::PracticePanel>()->Open();
    EXPECT_EQ(reachable(),
              (std::set<std::string>{"PracticeEasyTab", "PracticeNormalTab", "PracticeHardTab",
                                     "Area1", "PracticeBackButton", "PrivacyPolicyButton"}));

    restart();
    open("SettingScene");
    headless->frames(60);
    EXPECT_EQ(reachable(),
              (std::set<std::string>{"Slider", "OkButton", "CancelButton", "OptionsButton"}));

    // Every row of the options screen; the screen's own rows only in a desktop window.
    for (const bool desktop : {false, true}) {
        restart();
        // Set between the restart and the opening of the scene, so that the screen already finds
        // the right kind of display when it opens.
        engine().display().setDesktop(desktop);
        open("OptionsScene");
        headless->frames(60);
        std::set<std::string> rows{"MusicSlider", "EffectSlider",    "MuteButton",
                                   "ShakeButton", "HitMarkerButton", "SpeedButton",
                                   "BackButton",  "ControlsButton"};
        if (desktop) {
            rows.insert({"FullScreenButton", "PixelScaleButton", "VSyncButton"});
        }
        EXPECT_EQ(reachable(), rows);
    }

    // Each action's key and button, the dead zone, RESET and BACK.
    restart();
    open("ControlsScene");
    headless->frames(60);
    std::set<std::string> controls{"DeadZoneButton", "ResetButton", "BackButton"};
    for (const char* action :
         {"Up", "Down", "Left", "Right", "Fire", "Pause", "Back", "SlowSteer"}) {
        // Adds two names for each action, such as "UpKey" and "UpPad": with eight actions and the
        // three buttons above, 19 controls must be reached.
        controls.insert({std::string(action) + "Key", std::string(action) + "Pad"});
    }
    EXPECT_EQ(reachable(), controls);
}

TEST_F(KeyboardNavigationTest, FocusIsDrawnAndConfirmPressesItFromTitleToGame) {
    open("TitleScene");
    headless->frames(60);
    // Counts the draw commands while nothing has the focus, as the base for the comparison after
    // the first key press.
    const std::size_t before = [&] {
        engine::DrawList list;
        engine::buildDrawList(scene(), engine().display(), list);
        return list.commands.size();
    }();
    // The first press shows the focus on the topmost control without moving anything.
    frameWith({Key::Up});
    EXPECT_EQ(focusedName(), "StartButton");
    engine::DrawList list;
    engine::buildDrawList(scene(), engine().display(), list);
    EXPECT_EQ(list.commands.size(), before + 4) << "a frame of four edges around the focus";
    frameWith({Key::Return});
    EXPECT_TRUE(object("Canvas/DifficultyPanel").activeSelf());
    // The start button is under the panel now: the focus starts again inside it.
    frameWith({Key::Down});
    EXPECT_NE(focusedName(), "StartButton");
    // The frame limit ends the loop if the focus never gets to the button; the checks after it
    // then decide the test.
    while (focusedName() != "EasyButton" && frame() < 400) {
        frameWith({Key::Up});
    }
    frameWith({Key::Space});
    // framesUntilScene gives -1 when the scene does not come within the limit, so a positive count
    // means that it did.
    EXPECT_EQ(framesUntilScene("GameScene", 120) > 0, true);
    EXPECT_EQ(GameManager::Difficulty(), GameManager::GameDifficulty::Easy);
}

TEST_F(KeyboardNavigationTest, SideArrowsMoveAFocusedSliderByATenth) {
    open("SettingScene");
    headless->frames(60);
    auto* slider = object("Canvas/Slider").getComponent<engine::Slider>();
    // The slider is searched for by moving up, again with a frame limit; the assertion below stops
    // the test if it was not found, since the arrows would then act on another control.
    while (focusedName() != "Slider" && frame() < 200) {
        frameWith({Key::Up});
    }
    ASSERT_EQ(focusedName(), "Slider");
    const float start = slider->value();
    // A tenth of the slider's own range, so the test holds for any minimum and maximum: a range of
    // 0 to 1 gives steps of 0.1.
    const float step = (slider->maxValue - slider->minValue) / 10;
    frameWith({Key::Right});
    EXPECT_FLOAT_EQ(slider->value(), std::min(slider->maxValue, start + step));
    // Two presses back, one to undo the step to the right and one to go below the start. On a
    // range of 0 to 1, a start of 0.5 goes to 0.6, then 0.5, then 0.4.
    frameWith({Key::Left});
    frameWith({Key::Left});
    EXPECT_FLOAT_EQ(slider->value(), std::max(slider->minValue, start - step));
    // The side arrows change the value and leave the focus where it is.
    EXPECT_EQ(focusedName(), "Slider");
}

} // namespace
} // namespace game::testing
