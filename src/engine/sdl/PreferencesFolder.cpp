#include "engine/sdl/PreferencesFolder.h"

#include <SDL.h>

namespace engine {

std::optional<std::filesystem::path> preferencesFolder() {
    char* path = SDL_GetPrefPath("Skyrotor", "Skyrotor");
    if (path == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

} // namespace engine
