#pragma once

#include "app/CommandLine.h"
#include "engine/Content.h"
#include "engine/Store.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app {

// The scene to start in: --scene, else "TitleScene"; nullopt with error set when the content
// has no such scene (or --stage names no stage).
std::optional<std::string> firstScene(const CommandLine& options, const engine::Content& content,
                                      std::string& error);

// The folder the store and the last game's replay are kept in: --data-dir, else the user's
// preferences folder in a window; empty when there is none (headless without --data-dir).
std::filesystem::path dataFolder(const CommandLine& options);

// The store: store.json in the data folder; without one it keeps nothing.
std::unique_ptr<engine::Store> openStore(const std::filesystem::path& folder,
                                         const CommandLine& options);

} // namespace app
