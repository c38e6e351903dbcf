/*
 * Drives a KeyPad with single key and button presses and stick pushes, and checks the
 * Input::Sample it fills. Named Effect predicates say what a sample should show, and tables pair
 * each input with one of them, first with the default controls and then with Controls changed
 * through bind. A changed Controls reaches the pad through setControls before the press. The stick
 * test varies the dead zone in the same way.
 */
#include "engine/KeyPad.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

using S = Input::Sample;

// Returns the sample filled while the key was down. The release gets a fill of its own before
// returning, so a later call on the same pad starts after a complete press and release.
Input::Sample afterKey(KeyPad& pad, Key key) {
    pad.key(key, true);
    Input::Sample sample;
    pad.fill(sample);
    pad.key(key, false);
    Input::Sample released;
    pad.fill(released);
    return sample;
}

// Same sequence as afterKey, for a pad button. The rebinding test calls it three times on one pad,
// so the button has to be up again on return.
Input::Sample afterButton(KeyPad& pad, PadButton button) {
    pad.padButton(button, true);
    Input::Sample sample;
    pad.fill(sample);
    pad.padButton(button, false);
    Input::Sample released;
    pad.fill(released);
    return sample;
}

// An expected outcome: what is the text printed on failure, and holds looks only at the fields it
// names. SteerUp, for instance, would still hold if the sample also fired.
struct Effect {
    const char* what;
    std::function<bool(const S&)> holds;
};
const Effect SteerUp{"steers up", [](const S& s) { return s.steer == Vec2{0, 1}; }};
const Effect SteerDown{"steers down", [](const S& s) { return s.steer == Vec2{0, -1}; }};
const Effect SteerLeft{"steers left", [](const S& s) { return s.steer == Vec2{-1, 0}; }};
const Effect SteerRight{"steers right", [](const S& s) { return s.steer == Vec2{1, 0}; }};
// The three fire and confirm effects exclude each other, so a key that fires without confirming
// can't pass for one that does both.
const Effect FireAndConfirm{"fires and confirms", [](const S& s) { return s.fire && s.confirm; }};
const Effect FireOnly{"fires only", [](const S& s) { return s.fire && !s.confirm; }};
const Effect Pause{"pauses", [](const S& s) { return s.pause.has_value() && !s.back; }};
const Effect Back{"goes back", [](const S& s) { return s.back && !s.pause; }};
const Effect ConfirmOnly{"confirms only", [](const S& s) { return s.confirm && !s.fire; }};
// The strictest predicate: steering, actions and focus must all be at rest. It leaves keyPressed
// and buttonPressed out, because a key with no action is still reported there.
const Effect Nothing{"does nothing", [](const S& s) {
                         return s.steer == Vec2{} && !s.fire && !s.confirm && !s.back && !s.pause &&
                                s.focusX == 0 && s.focusY == 0;
                     }};

// The keys and buttons as they were before any could be chosen, each doing what it did.
TEST(KeyPadTest, DefaultControlsAnswerAsTheFixedKeysDid) {
    // Rows hold references to the Effect constants above, which live at namespace scope and so
    // outlast the table. Several keys may share an effect, but Space and Z differ: both fire, and
    // only Space confirms.
    const struct {
        Key key;
        const Effect& effect;
    } keys[] = {
        {Key::Up, SteerUp},
        {Key::W, SteerUp},
        {Key::Down, SteerDown},
        {Key::S, SteerDown},
        {Key::Left, SteerLeft},
        {Key::A, SteerLeft},
        {Key::Right, SteerRight},
        {Key::D, SteerRight},
        {Key::Space, FireAndConfirm},
        {Key::Z, FireOnly},
        {Key::P, Pause},
        {Key::Escape, Back},
        {Key::Back, Back},
        {Key::Return, ConfirmOnly},
        {Key::KeypadEnter, ConfirmOnly},
        {Key::X, Nothing},
        {Key::LeftShift, Nothing},
        {static_cast<Key>(13), Nothing},
    };
    for (const auto& c : keys) {
        // A new pad for every row, so no key or binding carries over from the row before.
        KeyPad pad;
        const S sample = afterKey(pad, c.key);
        EXPECT_TRUE(c.effect.holds(sample)) << keyLabel(c.key) << " " << c.effect.what;
        // The raw key is expected even in the rows that do nothing, including the one cast from a
        // plain number.
        EXPECT_EQ(sample.keyPressed, c.key);
    }
    const struct {
        PadButton button;
        const Effect& effect;
    } buttons[] = {
        {PadButton::DpadUp, SteerUp},       {PadButton::DpadDown, SteerDown},
        {PadButton::DpadLeft, SteerLeft},   {PadButton::DpadRight, SteerRight},
        {PadButton::A, FireAndConfirm},     {PadButton::X, FireOnly},
        {PadButton::Start, Pause},          {PadButton::B, Back},
        {PadButton::LeftShoulder, Nothing}, {PadButton::Y, Nothing},
    };
    for (const auto& c : buttons) {
        KeyPad pad;
        const S sample = afterButton(pad, c.button);
        EXPECT_TRUE(c.effect.holds(sample)) << padButtonLabel(c.button) << " " << c.effect.what;
        EXPECT_EQ(sample.buttonPressed, c.button);
    }
}

// A key given to an action takes the one it had from whoever had it, so that every action
// keeps a key; a second key stops doing its action once another action has it.
TEST(KeyPadTest, ChosenKeysSwapAndSecondKeysGiveWay) {
    // The result is dereferenced unchecked, so the name has to be one that keyNamed knows.
    const Key J = *keyNamed("J");
    // Each case applies choose to default Controls, presses key and expects effect. In the last
    // one Up's own key goes to SlowSteer, so Up receives SlowSteer's former LeftShift, and
    // pressing that steers up.
    struct Case {
        const char* what;
        std::function<void(Controls&)> choose;
        Key key;
        const Effect& effect;
    } const cases[] = {
        {"a free key fires", [&](Controls& c) { c.bind(Action::Fire, J); }, J, FireAndConfirm},
        {"the old fire key is free", [&](Controls& c) { c.bind(Action::Fire, J); }, Key::Space,
         Nothing},
        {"the second fire key still fires", [&](Controls& c) { c.bind(Action::Fire, J); }, Key::Z,
         FireOnly},
        {"fire's key given to up steers up", [](Controls& c) { c.bind(Action::Up, Key::Space); },
         Key::Space, SteerUp},
        {"and fire takes up's old key", [](Controls& c) { c.bind(Action::Up, Key::Space); },
         Key::Up, FireAndConfirm},
        {"a second key chosen for pause pauses", [](Controls& c) { c.bind(Action::Pause, Key::W); },
         Key::W, Pause},
        {"up's key given to slow steer: the shift key steers up",
         [](Controls& c) { c.bind(Action::SlowSteer, Key::Up); }, Key::LeftShift, SteerUp},
    };
    for (const Case& c : cases) {
        Controls controls;
        c.choose(controls);
        KeyPad pad;
        pad.setControls(controls);
        EXPECT_TRUE(c.effect.holds(afterKey(pad, c.key))) << c.what << ": " << c.effect.what;
    }

    // By default Fire has A and Back has B. Giving B to Fire hands A to Back. X is only Fire's
    // second button, so giving it to Fire swaps with nobody: Back stays on A and B is left without
    // an action. X now confirms as well as fires, which it didn't as a second button.
    Controls controls;
    controls.bind(Action::Fire, PadButton::B);
    EXPECT_EQ(controls.button(Action::Back), PadButton::A);
    controls.bind(Action::Fire, PadButton::X);
    EXPECT_EQ(controls.button(Action::Back), PadButton::A) << "a second button is nobody's own";
    KeyPad pad;
    pad.setControls(controls);
    EXPECT_TRUE(FireAndConfirm.holds(afterButton(pad, PadButton::X)));
    EXPECT_TRUE(Nothing.holds(afterButton(pad, PadButton::B)));
    EXPECT_TRUE(Back.holds(afterButton(pad, PadButton::A)));
}

// The two axes get opposite signs, so a swapped or mirrored axis would show. Each push is on the
// same side of the dead zone whether measured per axis or along the diagonal: with a zone of 0.5,
// a push of 0.3 is about 0.42 long and still inside.
TEST(KeyPadTest, TheStickSteersPastTheChosenDeadZone) {
    for (const float deadZone : {0.05f, 0.25f, 0.5f}) {
        Controls controls;
        controls.deadZone = deadZone;
        KeyPad pad;
        pad.setControls(controls);
        for (const float push : {0.1f, 0.3f, 0.55f}) {
            pad.stick(push, -push);
            Input::Sample sample;
            pad.fill(sample);
            // Past the dead zone the push comes through unscaled: with a zone of 0.25, a push of
            // 0.3 steers by 0.3, not by the part beyond the edge.
            const Vec2 expected = push < deadZone ? Vec2{} : Vec2{push, -push};
            EXPECT_EQ(sample.steer, expected) << "dead zone " << deadZone << ", push " << push;
        }
    }
}

} // namespace
} // namespace engine
