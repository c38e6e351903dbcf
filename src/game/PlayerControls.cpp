/*
 * Turns the stored option numbers into the engine's controls and back. ReadControls fills keys and
 * buttons through the same template, which repairs unusable and repeated values, and adds the dead
 * zone; WriteControls stores the same options one by one without looking for repeats.
 * ApplyControls reads from the store, so changed controls must be written there before it is
 * called.
 */
#include "game/PlayerControls.h"

#include "engine/Engine.h"
#include "engine/Store.h"

#include <cmath>
#include <string>
#include <vector>

namespace game {

namespace {

using engine::Action;
using engine::ActionCount;

// Relies on both runs of options in PlayerOption following the order of Action: the action
// numbered 2 turns KeyUp into KeyLeft and PadUp into PadLeft.
PlayerOption offset(PlayerOption first, Action action) {
    return static_cast<PlayerOption>(static_cast<int>(first) + static_cast<int>(action));
}

// One set (the keys or the buttons): each value read on its own, then repeats repaired.
template <class T>
void readSet(const engine::Store& store, PlayerOption first, std::array<T, ActionCount>& values,
             const std::array<T, ActionCount>& defaults, bool (*usable)(T)) {
    for (std::size_t i = 0; i < ActionCount; ++i) {
        const PlayerOption option = offset(first, static_cast<Action>(i));
        const int read = ReadOption(store, option);
        values[i] = static_cast<T>(read);
        if (!usable(values[i])) {
            store.reportUnusableValue(InfoOf(option).key,
                                      "holds " + std::to_string(read) +
                                          ", a key no action can have (Return, F11, the back "
                                          "gesture)");
            values[i] = defaults[i];
        }
    }
    struct Repeat {
        std::size_t later;
        std::size_t earlier;
        int value;
    };
    // Reports wait in this list because their wording depends on whether the repair below
    // succeeds.
    std::vector<Repeat> repeats;
    // The earlier action keeps its value. The later one is replaced at once, so the actions after
    // it are compared with the repaired value.
    for (std::size_t i = 0; i < ActionCount; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (values[i] == values[j]) {
                repeats.push_back({i, j, static_cast<int>(values[i])});
                values[i] = defaults[i];
                break;
            }
        }
    }
    // A default can itself be taken: if Up and Down both hold Down's default, resetting Down
    // changes nothing, and only resetting the whole set parts them.
    bool stillShared = false;
    for (std::size_t i = 0; i < ActionCount; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            stillShared = stillShared || values[i] == values[j];
        }
    }
    if (stillShared) {
        values = defaults;
    }
    for (const Repeat& repeat : repeats) {
        const auto key = [first](std::size_t index) {
            return std::string(InfoOf(offset(first, static_cast<Action>(index))).key);
        };
        store.reportUnusableValue(
            key(repeat.later),
            "holds " + std::to_string(repeat.value) + ", as " + key(repeat.earlier) + " does",
            stillShared
                ? "all of " + key(0) + " to " + key(ActionCount - 1) + " are used at their defaults"
                : "its default is used, the other keys are kept");
    }
}

// Buttons have no reserved values, so the range in the option table is their only check.
bool anyButton(engine::PadButton) {
    return true;
}

} // namespace

PlayerOption KeyOption(Action action) {
    return offset(PlayerOption::KeyUp, action);
}

PlayerOption ButtonOption(Action action) {
    return offset(PlayerOption::PadUp, action);
}

engine::Controls ReadControls(const engine::Store& store) {
    engine::Controls controls;
    readSet(store, PlayerOption::KeyUp, controls.keys, engine::Controls::DefaultKeys,
            &engine::bindable);
    readSet(store, PlayerOption::PadUp, controls.buttons, engine::Controls::DefaultButtons,
            &anyButton);
    // Stored as a whole percentage: 25 becomes 0.25.
    controls.deadZone = static_cast<float>(ReadOption(store, PlayerOption::StickDeadZone)) / 100.0f;
    return controls;
}

void WriteControls(engine::Store& store, const engine::Controls& controls) {
    for (std::size_t i = 0; i < ActionCount; ++i) {
        const auto action = static_cast<Action>(i);
        WriteOption(store, KeyOption(action), static_cast<int>(controls.key(action)));
        WriteOption(store, ButtonOption(action), static_cast<int>(controls.button(action)));
    }
    // Rounded, since a float fraction times 100 can land just below the whole number and a plain
    // cast would lose one percent.
    WriteOption(store, PlayerOption::StickDeadZone,
                static_cast<int>(std::lround(controls.deadZone * 100.0f)));
}

void ApplyControls(engine::Engine& engine) {
    engine.input().setControls(ReadControls(engine.store()));
}

} // namespace game
