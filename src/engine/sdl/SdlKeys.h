#pragma once

#include "engine/KeyPad.h"

#include <SDL.h>
#include <optional>

namespace engine {

// SDL's keys (by their place on the keyboard, so WASD stays put on every layout) and
// game-controller buttons as the game knows them; nullopt for the ones it ignores.
std::optional<Key> keyOf(SDL_Scancode scancode);
std::optional<PadButton> padButtonOf(Uint8 button);

} // namespace engine
