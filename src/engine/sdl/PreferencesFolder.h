#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The per-user folder where the store lives by default, and the one versions before it used
// (the game's name twice over), whose files a player may still have.
struct PreferencesFolders {
    std::filesystem::path current;
    std::filesystem::path earlier;
};

// Both folders; nullopt when SDL cannot give one. Naming them makes neither: the current one
// appears with the first file saved into it.
std::optional<PreferencesFolders> preferencesFolders();

} // namespace engine
