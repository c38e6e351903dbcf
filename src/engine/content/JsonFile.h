#pragma once

#include "engine/content/ContentSession.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

// The parsed file, or nothing after a fault naming the line and column where the JSON breaks
// (or why the file cannot be read).
std::optional<nlohmann::json> readJsonFile(ContentSession& session,
                                           const std::filesystem::path& file);

} // namespace engine
