#pragma once

#include "app/CommandLine.h"
#include "engine/Content.h"
#include "engine/Registry.h"
#include "engine/Store.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The scenes a run may start in or stop at, and the stage maps --stage may start on, sorted.
std::vector<std::string> sceneNames(const engine::Content& content);
std::vector<std::string> stageNames(const engine::Content& content);

// Every enum field of the registry as {"Class._field": [member names in value order]}, the
// members the level editor offers for it.
std::string enumFieldsJson(const engine::Registry& registry);

// The help's list of those names; when the content did not load, a line saying so.
std::string startNamesHelp(const engine::Content& content, bool loaded,
                           const std::string& contentDir);

// The scene to start in: --scene, else "TitleScene"; nullopt with error set (naming the valid
// ones) when the content has no such scene or --stage names no stage map.
std::optional<std::string> firstScene(const CommandLine& options, const engine::Content& content,
                                      std::string& error);

// Copies the store and the last game's replay from the folder earlier versions kept them in
// into the current one, each only while the current folder has none; the earlier files stay
// where they are. One line for each file that could not be carried over.
std::vector<std::string> adoptEarlierFiles(const std::filesystem::path& current,
                                           const std::filesystem::path& earlier);

// The folder the store and the last game's replay are kept in: --data-dir, else the user's
// preferences folder in a window (holding the earlier folder's files, when it had none of its
// own); empty when there is none (headless without --data-dir).
std::filesystem::path dataFolder(const CommandLine& options);

// The store: store.json in the data folder; without one it keeps nothing.
std::unique_ptr<engine::Store> openStore(const std::filesystem::path& folder,
                                         const CommandLine& options);

} // namespace app
