#include "engine/sdl/SdlKeys.h"

#include "engine/Controls.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The game's key numbers and names are SDL's, so a stored key, a scripted one and a pressed
// one are the same key.
TEST(SdlKeysTest, TheGamesKeysAndButtonsAreSdlsByNumberAndName) {
    int named = 0;
    for (int code = 1; code < KeyCount; ++code) {
        const Key key = static_cast<Key>(code);
        EXPECT_EQ(keyOf(static_cast<SDL_Scancode>(code)), key);
        if (keyLabel(key).starts_with("KEY ")) {
            continue;
        }
        ++named;
        EXPECT_EQ(keyNamed(SDL_GetScancodeName(static_cast<SDL_Scancode>(code))), key)
            << code << " " << keyLabel(key);
    }
    EXPECT_GT(named, 100);
    for (int button = 0; button < PadButtonCount; ++button) {
        const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
        ASSERT_NE(name, nullptr) << button;
        EXPECT_EQ(padButtonNamed(name), static_cast<PadButton>(button)) << name;
        EXPECT_EQ(padButtonOf(static_cast<Uint8>(button)), static_cast<PadButton>(button));
    }
    EXPECT_EQ(padButtonOf(SDL_CONTROLLER_BUTTON_MAX), std::nullopt);
}

} // namespace
} // namespace engine
