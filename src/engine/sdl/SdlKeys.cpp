#include "engine/sdl/SdlKeys.h"

namespace engine {

std::optional<Key> keyOf(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_W:
        return Key::W;
    case SDL_SCANCODE_A:
        return Key::A;
    case SDL_SCANCODE_S:
        return Key::S;
    case SDL_SCANCODE_D:
        return Key::D;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_Z:
        return Key::Z;
    case SDL_SCANCODE_X:
        return Key::X;
    case SDL_SCANCODE_P:
        return Key::P;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Return;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_AC_BACK:
        return Key::Back;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    default:
        return std::nullopt;
    }
}

std::optional<PadButton> padButtonOf(Uint8 button) {
    // SDL's name of the button is the one input scripts use.
    const char* name =
        SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name != nullptr ? padButtonNamed(name) : std::nullopt;
}

} // namespace engine
