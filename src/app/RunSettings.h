#pragma once

#include "app/CommandLine.h"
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
};

// True once the run has done what --frames or --until asked.
bool runFinished(const CommandLine& options, std::uint64_t frame, const std::string& scene);

} // namespace app
