#include "ScreenFixture.h"
#include "engine/GameObject.h"
#include "engine/JsonFileStore.h"
#include "engine/KeyPad.h"
#include "engine/ui/Text.h"
#include "game/PlayerControls.h"
#include "screens/ControlsManager.h"
#include "screens/OptionsManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::Action;
using engine::Controls;
using engine::Key;
using engine::PadButton;

const Key J = *engine::keyNamed("J");
const Key K = *engine::keyNamed("K");

class ControlsScreenTest : public ScreenTest {
  protected:
    void openControls() {
        open(ControlsManager::SceneName);
        headless->runFor(0.5);
    }

    // One frame with what the keys and buttons did before it, read through the player's
    // controls as a host reads them.
    void frameWith(const std::function<void(engine::KeyPad&)>& act = {}) {
        keys.setControls(engine().input().controls());
        if (act) {
            act(keys);
        }
        engine::Input::Sample sample;
        sample.down = pointerDown;
        sample.position = pointerAt;
        keys.fill(sample);
        headless->setInput(sample);
        headless->frames(1);
    }
    void tap(Key key) {
        frameWith([key](engine::KeyPad& k) {
            k.key(key, true);
            k.key(key, false);
        });
    }
    void tap(PadButton button) {
        frameWith([button](engine::KeyPad& k) {
            k.padButton(button, true);
            k.padButton(button, false);
        });
    }

    std::string shown(const std::string& path) {
        return object(path).getComponent<engine::Text>()->text;
    }
    std::string prompt() { return shown("Canvas/Prompt"); }
    std::string focusedName() {
        const engine::Behaviour* focused = engine().ui().focusedControl();
        return focused != nullptr ? focused->gameObject().name() : "";
    }
    const Controls& controls() { return engine().input().controls(); }
    engine::MemoryStore& store() { return headless->memoryStore(); }

    engine::KeyPad keys;
    bool pointerDown = false;
    engine::Vec2 pointerAt;
};

TEST_F(ControlsScreenTest, ReachedFromOptionsItShowsEachActionsKeyAndButtonAndBackReturns) {
    OptionsManager::SetReturnScene("SettingScene");
    open(OptionsManager::SceneName);
    headless->runFor(0.5);
    click("ControlsButton");
    ASSERT_GT(framesUntilScene(ControlsManager::SceneName, 60), 0);
    headless->runFor(0.5);
    // The first Return acts on the first row.
    EXPECT_EQ(focusedName(), "UpKey");
    const struct {
        const char* path;
        const char* text;
    } rows[] = {
        {"Canvas/UpRow/UpKey/Label", "UP"},
        {"Canvas/UpRow/UpPad/Label", "D-UP"},
        {"Canvas/RightRow/RightPad/Label", "D-RIGHT"},
        {"Canvas/FireRow/FireKey/Label", "SPACE"},
        {"Canvas/FireRow/FirePad/Label", "A"},
        {"Canvas/PauseRow/PauseKey/Label", "P"},
        {"Canvas/BackRow/BackKey/Label", "ESC"},
        {"Canvas/BackRow/BackPad/Label", "B"},
        {"Canvas/SlowSteerRow/SlowSteerKey/Label", "L SHIFT"},
        {"Canvas/SlowSteerRow/SlowSteerPad/Label", "LB"},
        {"Canvas/DeadZoneRow/DeadZoneButton/Label", "25 %"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shown(row.path), row.text) << row.path;
    }
    tap(Key::Escape);
    ASSERT_GT(framesUntilScene(OptionsManager::SceneName, 60), 0);
    // The options screen still goes back where it came from.
    EXPECT_EQ(OptionsManager::ReturnScene(), "SettingScene");
}

// Choosing a row waits for a key (or button); the one pressed is the row's at once, in the
// input and saved, and an action that had it takes the row's old one.
TEST_F(ControlsScreenTest, ACaptureGivesTheNextPressToTheRowSwappingATakenOne) {
    struct Case {
        const char* row;
        std::function<void()> press;
        Controls expected;
        const char* told;
    };
    const auto with = [](const std::function<void(Controls&)>& change) {
        Controls c;
        change(c);
        return c;
    };
    const std::vector<Case> cases{
        {"FireRow/FireKey", [this] { tap(J); }, with([](Controls& c) { c.keys[4] = J; }), ""},
        {"UpRow/UpKey", [this] { tap(Key::Space); }, with([](Controls& c) {
             c.keys[0] = Key::Space;
             c.keys[4] = Key::Up;
         }),
         "Swapped with Fire"},
        // The back key is a key like any other here: it is given, it does not leave.
        {"PauseRow/PauseKey", [this] { tap(Key::Escape); }, with([](Controls& c) {
             c.keys[5] = Key::Escape;
             c.keys[6] = Key::P;
         }),
         "Swapped with Back"},
        // Told by the row's caption, not the action's code name.
        {"DownRow/DownKey", [this] { tap(Key::LeftShift); }, with([](Controls& c) {
             c.keys[1] = Key::LeftShift;
             c.keys[7] = Key::Down;
         }),
         "Swapped with Slow"},
        {"FireRow/FirePad", [this] { tap(PadButton::Y); },
         with([](Controls& c) { c.buttons[4] = PadButton::Y; }), ""},
        {"BackRow/BackPad", [this] { tap(PadButton::A); }, with([](Controls& c) {
             c.buttons[6] = PadButton::A;
             c.buttons[4] = PadButton::B;
         }),
         "Swapped with Fire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        restart();
        openControls();
        const std::string button = std::string(c.row).substr(std::string(c.row).find('/') + 1);
        click(button);
        frameWith();
        const bool pad = button.ends_with("Pad");
        EXPECT_EQ(prompt(), pad ? "PRESS A BUTTON" : "PRESS A KEY");
        EXPECT_EQ(shown("Canvas/" + std::string(c.row) + "/Label"), "...");
        const int saves = store().saveCount();
        c.press();
        EXPECT_EQ(controls(), c.expected);
        EXPECT_EQ(ReadControls(store()), c.expected) << "kept in the store";
        EXPECT_EQ(store().saveCount(), saves + 1);
        EXPECT_EQ(store().saved(), store().values());
        EXPECT_EQ(prompt(), c.told);
        headless->runFor(0.5);
        EXPECT_EQ(sceneName(), ControlsManager::SceneName);
        EXPECT_NE(shown("Canvas/" + std::string(c.row) + "/Label"), "...");
    }
}

// The press that chose the row is not the answer: Return on the focused row starts the wait,
// and the next key that an action may have is given.
TEST_F(ControlsScreenTest, TheKeyThatChoseTheRowIsNotGivenToIt) {
    openControls();
    ASSERT_EQ(focusedName(), "UpKey");
    tap(Key::Return);
    EXPECT_EQ(prompt(), "PRESS A KEY");
    frameWith();
    // Return and F11 are the game's own: the wait goes on.
    tap(Key::Return);
    tap(Key::F11);
    EXPECT_EQ(prompt(), "PRESS A KEY");
    EXPECT_EQ(controls(), Controls{});
    tap(K);
    EXPECT_EQ(controls().key(Action::Up), K);
    // With Up on K the arrow is nobody's; K now steps the focus up.
    EXPECT_EQ(controls().actionOf(Key::Up), std::nullopt);
}

// A tap, the back gesture, the other device's press or five quiet seconds end the wait:
// nothing is given or saved, the screen stays, and its buttons answer again.
TEST_F(ControlsScreenTest, AGivenUpCaptureChangesNothing) {
    struct Case {
        const char* what;
        const char* row;
        std::function<void()> giveUp;
    };
    const std::vector<Case> cases{
        {"a tap on RESET, which it does not press", "FireKey",
         [this] {
             pointerAt = *engine().ui().screenCentreOf(scene(), "ResetButton");
             pointerDown = true;
             frameWith();
             pointerDown = false;
             frameWith();
         }},
        {"the back gesture", "FireKey", [this] { tap(Key::Back); }},
        {"a pad button while waiting for a key", "FireKey", [this] { tap(PadButton::B); }},
        {"a key while waiting for a button", "FirePad", [this] { tap(Key::Escape); }},
        {"five seconds", "FireKey",
         [this] {
             for (double waited = 0; waited <= ControlsManager::CaptureSeconds; waited += Frame) {
                 frameWith();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        openControls();
        click(c.row);
        frameWith();
        ASSERT_NE(prompt(), "");
        const int saves = store().saveCount();
        c.giveUp();
        EXPECT_EQ(prompt(), "");
        EXPECT_EQ(controls(), Controls{});
        EXPECT_EQ(store().saveCount(), saves);
        EXPECT_TRUE(eventsNamed("button").size() == 1) << "only the row was pressed";
        headless->runFor(0.5);
        EXPECT_EQ(sceneName(), ControlsManager::SceneName);
        // Waiting no more: the back key leaves.
        tap(Key::Escape);
        EXPECT_GT(framesUntilScene(OptionsManager::SceneName, 60), 0);
    }
}

TEST_F(ControlsScreenTest, ResetGivesEveryActionItsDefaultAndTheDeadZoneRowAppliesAtOnce) {
    Controls changed;
    changed.bind(Action::Fire, J);
    changed.bind(Action::Back, PadButton::Y);
    changed.deadZone = 0.4f;
    WriteControls(store(), changed);
    ApplyControls(engine());
    openControls();
    EXPECT_EQ(shown("Canvas/FireRow/FireKey/Label"), "J");
    EXPECT_EQ(shown("Canvas/DeadZoneRow/DeadZoneButton/Label"), "40 %");

    click("DeadZoneButton");
    frameWith();
    EXPECT_FLOAT_EQ(controls().deadZone, 0.45f);
    EXPECT_EQ(store().saved()["StickDeadZone"], 45);

    click("ResetButton");
    frameWith();
    EXPECT_EQ(controls(), Controls{});
    EXPECT_EQ(ReadControls(store()), Controls{});
    EXPECT_EQ(store().saved(), store().values());
    EXPECT_EQ(shown("Canvas/FireRow/FireKey/Label"), "SPACE");
    EXPECT_EQ(shown("Canvas/DeadZoneRow/DeadZoneButton/Label"), "25 %");
}

// The settings screen's helicopter flies by the keys and buttons the player chose, as in the
// game, and not by a key given away.
TEST_F(ControlsScreenTest, TheSettingsTestFlightSteersByTheChosenKeys) {
    Controls chosen;
    chosen.bind(Action::Right, K);
    WriteControls(store(), chosen);
    ApplyControls(engine());
    open("SettingScene");
    headless->runFor(0.5);
    engine::GameObject& copy = object("Player");
    const auto hold = [&](const std::function<void(engine::KeyPad&, bool)>& press) {
        const engine::Vec3 from = copy.localPosition();
        frameWith([&](engine::KeyPad& k) { press(k, true); });
        for (int i = 0; i < 20; ++i) {
            frameWith();
        }
        frameWith([&](engine::KeyPad& k) { press(k, false); });
        return copy.localPosition() - from;
    };
    EXPECT_GT(hold([](engine::KeyPad& k, bool down) { k.key(K, down); }).x, 0.5f);
    EXPECT_EQ(hold([](engine::KeyPad& k, bool down) { k.key(Key::Right, down); }).x, 0.0f);
    EXPECT_LT(hold([](engine::KeyPad& k, bool down) { k.padButton(PadButton::DpadLeft, down); }).x,
              -0.5f);
    const engine::Vec3 up = hold([](engine::KeyPad& k, bool down) { k.key(Key::W, down); });
    EXPECT_GT(up.y, 0.5f);
    EXPECT_EQ(up.x, 0.0f);
}

class StoredControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("skyrotor-controls-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// Each stored key and button is checked as every option is; one that another action has too
// goes back to its default. A bad one costs only itself, with one line.
TEST_F(StoredControlsTest, ABadOrSharedStoredKeyGivesItsDefaultAndKeepsTheRest) {
    struct Case {
        const char* stored;
        std::function<void(Controls&)> expected;
        const char* line;
    };
    const std::vector<Case> cases{
        {R"("KeyFire": "J")", [](Controls&) {}, "key \"KeyFire\" holds \"J\", not a number"},
        {R"("KeyFire": 9999)", [](Controls&) {}, "key \"KeyFire\" holds 9999, outside 1 to 511"},
        {R"("KeyFire": 68)", [](Controls&) {}, "key \"KeyFire\" holds 68, a key no action can"},
        {R"("PadPause": 21)", [](Controls&) {}, "key \"PadPause\" holds 21, outside 0 to 20"},
        {R"("KeyDown": 82)", [](Controls&) {},
         "key \"KeyDown\" holds 82, as KeyUp does; its "
         "default is used"},
        {R"("PadBack": 3)", [](Controls&) {}, "key \"PadBack\" holds 3, as PadFire does"},
        // Left's default is Up's now: no key can be trusted, all are the defaults.
        {R"("KeyUp": 80, "KeyLeft": 80)", [](Controls& c) { c.keys = Controls::DefaultKeys; },
         "all of KeyUp to KeySlowSteer are used at their defaults"},
        {R"("StickDeadZone": 70)", [](Controls&) {}, "key \"StickDeadZone\" holds 70, outside 5"},
        {R"("StickDeadZone": 40)", [](Controls& c) { c.deadZone = 0.4f; }, nullptr},
        {R"("KeyDown": 13)", [](Controls& c) { c.keys[1] = J; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::ofstream(folder_ / "store.json", std::ios::binary)
            << "{" << c.stored << R"(, "KeySlowSteer": 229, "PadFire": 3, "HighScoreNormal": 7})";
        Controls expected;
        expected.keys[7] = static_cast<Key>(229);
        expected.buttons[4] = PadButton::Y;
        c.expected(expected);
        ::testing::internal::CaptureStderr();
        {
            engine::JsonFileStore store(folder_);
            EXPECT_EQ(ReadControls(store), expected);
            // Read again, as every run's start and every change does: still one line.
            ReadControls(store);
            EXPECT_EQ(store.getInt("HighScoreNormal", 0), 7);
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.line == nullptr) {
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("store.json: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.line), std::string::npos) << err;
    }
}

} // namespace
} // namespace game::testing
