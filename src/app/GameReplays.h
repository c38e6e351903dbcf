#pragma once

#include "app/ReplayFiles.h"
#include "replay/ReplayRecorder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// The window's recordings: each game, from the game scene's start to the next title screen
// (through the ending, if it gets there), is kept as last.replay in the data folder and in
// every further file asked for (--record), written atomically; a game cut short by closing
// the window is kept too. Each game starts on a fresh seed of its own so that its replay
// starts where it did.
class GameReplays {
  public:
    static constexpr const char* LastReplayName = "last.replay";

    // skip: whether the game about to start is not the player's (a demo).
    GameReplays(engine::Engine& engine, ReplayFit fit, std::vector<std::filesystem::path> files,
                std::function<bool()> skip);
    ~GameReplays();
    GameReplays(const GameReplays&) = delete;
    GameReplays& operator=(const GameReplays&) = delete;

  private:
    void sceneStarting(const std::string& name);
    void save();

    engine::Engine* engine_;
    ReplayFit fit_;
    std::vector<std::filesystem::path> files_;
    std::function<bool()> skip_;
    replay::ReplayRecorder recorder_;
};

} // namespace app
