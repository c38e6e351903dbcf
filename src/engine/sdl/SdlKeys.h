#pragma once

#include "engine/KeyPad.h"

#include <SDL.h>
#include <optional>

namespace engine {

// SDL's keys (by their place on the keyboard) and game-controller buttons as the game knows
// them: the same numbers; nullopt for one beyond them.
std::optional<Key> keyOf(SDL_Scancode scancode);
std::optional<PadButton> padButtonOf(Uint8 button);

} // namespace engine
