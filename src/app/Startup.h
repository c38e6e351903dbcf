#pragma once

#include "app/CommandLine.h"
#include "engine/Content.h"
#include "engine/Store.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The scene to start in: --scene, else "TitleScene", else the demo while the game has no
// title screen yet; nullopt with error set when there is none.
std::optional<std::string> firstScene(const CommandLine& options, const engine::Content& content,
                                      std::string& error);

// The store: store.json in --data-dir or the user's preferences folder; headless without
// --data-dir keeps nothing.
std::unique_ptr<engine::Store> openStore(const CommandLine& options);

} // namespace app
