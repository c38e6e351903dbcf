#include "engine/sdl/PreferencesFolder.h"

#include <SDL.h>
#include <system_error>

namespace engine {

std::optional<PreferencesFolders> preferencesFolders() {
    // No organisation: the folder is the game's name once, beside other programs' folders.
    char* path = SDL_GetPrefPath("", "skyrotor");
    if (path == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    if (!folder.has_filename()) {
        folder = folder.parent_path();
    }
    // SDL makes the folder as it names it. An empty real folder (never a link a player made)
    // goes again, so that nothing is left behind while nothing is stored.
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(folder, error)) &&
        std::filesystem::is_empty(folder, error)) {
        std::filesystem::remove(folder, error);
    }
    return PreferencesFolders{folder, folder.parent_path() / "Skyrotor" / "Skyrotor"};
}

} // namespace engine
