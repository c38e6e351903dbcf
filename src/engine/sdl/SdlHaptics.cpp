#include "engine/sdl/SdlHaptics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
EM_JS(void, vibratePhone, (int milliseconds), { SkyrotorPage.vibrate(milliseconds); });
#endif

void SdlHaptics::vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
#ifdef __EMSCRIPTEN__
    vibratePhone(milliseconds);
#endif
    // Both motors at half strength: a knock, not a jolt.
    const auto duration = static_cast<Uint32>(milliseconds);
    for (SDL_GameController* controller : *controllers_) {
        SDL_GameControllerRumble(controller, 0x8000, 0x8000, duration);
    }
}

} // namespace engine
