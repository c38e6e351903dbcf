#pragma once

#include "app/CommandLine.h"
#include "engine/Content.h"
#include "engine/Store.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The scene to start in: --scene, else "TitleScene"; nullopt with error set when the content
// has no such scene (or --stage names no stage).
std::optional<std::string> firstScene(const CommandLine& options, const engine::Content& content,
                                      std::string& error);

// The store: store.json in --data-dir or the user's preferences folder; headless without
// --data-dir keeps nothing.
std::unique_ptr<engine::Store> openStore(const CommandLine& options);

} // namespace app
