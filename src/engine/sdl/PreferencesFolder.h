#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The per-user folder where the store lives by default; nullopt when SDL cannot give one.
std::optional<std::filesystem::path> preferencesFolder();

} // namespace engine
