#pragma once

#include "engine/Content.h"
#include "engine/Registry.h"

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace app {

// One game from the first area's take-off, flown by the bot on the headless fixed clock,
// until the title screen comes back (after the ending, or after giving up) or a frame limit.
struct WholeGameOptions {
    std::uint64_t seed = 1;
    float skill = 1;
    // 0 Easy, 1 Normal, 2 Hard.
    int difficulty = 1;
    bool invincible = true;
    // The stage the first area flies over; empty for the game's own.
    std::string firstStage;
    // Two hours of play: a game that has not ended by then is stuck.
    std::uint64_t mostFrames = 60ull * 60 * 60 * 2;
    // The events the watcher is given, by name; all of them when empty. Each one given is read
    // back from its line, which costs far more than the game's making it.
    std::vector<std::string> watched;
};

struct WholeGameResult {
    std::uint64_t frames = 0;
    bool backOnTitle = false;
    // Wall-clock seconds of the whole run and of its slowest frame, with that frame's number.
    double seconds = 0;
    double slowestFrameSeconds = 0;
    std::uint64_t slowestFrame = 0;
    // Of every event line's text in order: two runs with the same digest told the same story.
    std::uint64_t eventDigest = 0;
    std::uint64_t eventCount = 0;
};

// Every event goes to onEvent as it happens; the engine is there to look at the scene.
using WholeGameWatcher = std::function<void(const nlohmann::json& event, engine::Engine& engine)>;

WholeGameResult playWholeGame(const engine::Content& content, const engine::Registry& registry,
                              const WholeGameOptions& options, const WholeGameWatcher& onEvent,
                              const std::function<void(engine::Engine&)>& afterFrame = {});

} // namespace app
