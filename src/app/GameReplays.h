#pragma once

#include "app/ReplayFiles.h"
#include "engine/ReplayKeeper.h"
#include "replay/ReplayRecorder.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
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
//
// Offered to the player (offerToPlayer), it is also the engine's replay keeper: the game in
// progress, or else the last kept file, goes to deliver as the bytes of a replay file.
class GameReplays : public engine::ReplayKeeper {
  public:
    static constexpr const char* LastReplayName = "last.replay";
    using Deliver = std::function<bool(std::span<const std::uint8_t> replayFile)>;

    // skip: whether the game about to start is not the player's (a demo). The first file is
    // the one the player is handed when no game runs.
    GameReplays(engine::Engine& engine, ReplayFit fit, std::vector<std::filesystem::path> files,
                std::function<bool()> skip);
    ~GameReplays() override;
    GameReplays(const GameReplays&) = delete;
    GameReplays& operator=(const GameReplays&) = delete;

    void offerToPlayer(Deliver deliver);
    // Called after each game is written to its files.
    void setSaved(std::function<void()> saved) { saved_ = std::move(saved); }

    bool hasReplay() const override;
    bool saveReplay() override;

  private:
    void sceneStarting(const std::string& name);
    void save();

    engine::Engine* engine_;
    ReplayFit fit_;
    std::vector<std::filesystem::path> files_;
    std::function<bool()> skip_;
    replay::ReplayRecorder recorder_;
    Deliver deliver_;
    std::function<void()> saved_;
};

} // namespace app
