#include "engine/sdl/SdlBrowser.h"

#include <SDL.h>

namespace engine {

bool SdlBrowser::openUrl(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace engine
