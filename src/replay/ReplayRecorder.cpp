/*
 * Stays on the engine's frame tap for its whole life and hands each frame's seconds back
 * unchanged. Between start and stop, record appends what the frame ran with to current_, adding a
 * state hash at regular intervals; with no recording running it does nothing more.
 */
#include "replay/ReplayRecorder.h"

#include "engine/Engine.h"
#include "replay/GameStateHash.h"
#include "replay/ReplayFile.h"
#include "screens/SettingManager.h"
#include "session/GameManager.h"

#include <iostream>

namespace replay {

ReplayRecorder::ReplayRecorder(engine::Engine& engine) : engine_(&engine) {
    engine.setFrameTap([this](float dt) { return record(dt); });
}

// The tap's lambda holds this, so it must not outlive the recorder.
ReplayRecorder::~ReplayRecorder() {
    engine_->setFrameTap(nullptr);
}

void ReplayRecorder::start(Replay start, const std::string& scene) {
    using Difficulty = game::GameManager::GameDifficulty;
    const engine::Store& store = engine_->store();
    start.difficulty = static_cast<int>(game::GameManager::Difficulty());
    start.practiceArea = game::GameManager::PracticeArea();
    start.steeringSensitivity =
        store.getFloat(game::SettingManager::AdjustKey, game::SettingManager::DefaultAdjust);
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        start.highScores[static_cast<std::size_t>(d)] =
            game::GameManager::StoredHighScore(store, d);
    }
    start.scene = scene;
    start.clock = engine_->clock().snapshot();
    start.inputBefore = engine_->input().sample();
    // The caller's Replay may already hold frames or checks, which would throw off the frame
    // numbers.
    start.frames.clear();
    start.checks.clear();
    full_ = false;
    engine_->random().reseed(start.seed);
    current_ = std::move(start);
}

std::optional<Replay> ReplayRecorder::stop() {
    // The exchange empties current_; a plain move would leave the optional engaged and recording()
    // still true.
    return std::exchange(current_, std::nullopt);
}

float ReplayRecorder::record(float dt) {
    if (!current_ || full_) {
        return dt;
    }
    if (current_->frames.size() == MostReplayFrames) {
        // The file could not be played back beyond this; what came before stays a replay.
        std::cerr << "replay: the recording stops at " << MostReplayFrames
                  << " frames (three hours of play), the most a replay holds\n";
        full_ = true;
        return dt;
    }
    const auto frame = static_cast<std::uint32_t>(current_->frames.size());
    // Falls on frames 0, 180, 360 and so on. The hash is taken before the frame is stored, so its
    // number is the index that frame is about to get.
    if (frame % StateCheckInterval == 0) {
        current_->checks.push_back({frame, gameStateHash(*engine_)});
    }
    const engine::Display& display = engine_->display();
    current_->frames.push_back(
        {dt, display.screenWidth(), display.screenHeight(), engine_->input().sample()});
    return dt;
}

} // namespace replay
