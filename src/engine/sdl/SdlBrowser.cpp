#include "engine/sdl/SdlBrowser.h"

#include "engine/sdl/ExecutableOnPath.h"

#include <SDL.h>
#include <cstdlib>

namespace engine {

bool SdlBrowser::openUrl(const std::string& address) {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL hands the address to xdg-open in a child process and reports success even when
    // there is no xdg-open to run, so look for it first.
    const char* path = std::getenv("PATH");
    if (!executableOnPath("xdg-open", path != nullptr ? path : "")) {
        return false;
    }
#endif
    return SDL_OpenURL(address.c_str()) == 0;
}

} // namespace engine
