#pragma once

#include "app/CommandLine.h"
#include "app/ReplayFiles.h"
#include "engine/Content.h"
#include "engine/Registry.h"
#include "engine/Store.h"

#include <string>

namespace app {

// What a run, in the window or headless, starts from.
struct RunSettings {
    const CommandLine& options;
    const engine::Content& content;
    const engine::Registry& registry;
    engine::Store& store;
    std::string firstScene;
    // What a replay must match; known when the run records or plays one, or has a window.
    ReplayFit fit;
    // Where the window keeps the last game's replay; empty when nothing is kept.
    std::filesystem::path dataFolder;
};

// True once the run has done what --frames or --until asked.
bool runFinished(const CommandLine& options, std::uint64_t frame, const std::string& scene);

} // namespace app
