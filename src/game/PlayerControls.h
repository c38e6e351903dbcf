#pragma once

#include "engine/Controls.h"
#include "game/PlayerOptions.h"

namespace engine {
class Engine;
class Store;
} // namespace engine

namespace game {

// The store keys of an action's key and pad button.
PlayerOption KeyOption(engine::Action action);
PlayerOption ButtonOption(engine::Action action);

// The player's keys, buttons and stick dead zone as stored. Each value is checked like every
// option (a bad one: one line and that action's default, the rest kept); a key or button that
// an earlier action has too goes back to its default with one line, and should that still
// leave two actions sharing one, every key (or button) is at its default.
engine::Controls ReadControls(const engine::Store& store);
// Into the store, saved with its next save.
void WriteControls(engine::Store& store, const engine::Controls& controls);
// The stored controls to the input, at once.
void ApplyControls(engine::Engine& engine);

} // namespace game
