/*
 * Casts SDL's codes straight to the game's enums after a range check.
 */
#include "engine/sdl/SdlKeys.h"

namespace engine {

std::optional<Key> keyOf(SDL_Scancode scancode) {
    const int code = static_cast<int>(scancode);
    // Zero is SDL's unknown scancode, so it gives nullopt.
    return code > 0 && code < KeyCount ? std::optional(static_cast<Key>(code)) : std::nullopt;
}

std::optional<PadButton> padButtonOf(Uint8 button) {
    return button < PadButtonCount ? std::optional(static_cast<PadButton>(button)) : std::nullopt;
}

} // namespace engine
