/*
 * Replays a run through the engine's own hooks: start lays down store, clock, input, screen and
 * seed and then loads the scene, after which the input source and the frame tap serve the recorded
 * frames. Both look at next_, and play moves it on, so the source has to be read before the tap
 * for the two to give the same frame.
 */
#include "replay/ReplayPlayer.h"

#include "engine/Engine.h"
#include "replay/GameStateHash.h"
#include "screens/SettingManager.h"
#include "session/GameManager.h"

namespace replay {

ReplayPlayer::ReplayPlayer(engine::Engine& engine, Replay replay)
    : engine_(&engine), replay_(std::move(replay)) {}

// Both lambdas hold this and the override points at store_, so all three must go before the
// members do. The engine has to outlive the player.
ReplayPlayer::~ReplayPlayer() {
    engine_->setFrameTap(nullptr);
    engine_->input().setSource(nullptr);
    engine_->setStoreOverride(nullptr);
}

void ReplayPlayer::start() {
    using Difficulty = game::GameManager::GameDifficulty;
    store_.setFloat(game::SettingManager::AdjustKey, replay_.steeringSensitivity);
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        store_.setInt(game::GameManager::HighScoreKey(d),
                      replay_.highScores[static_cast<std::size_t>(d)]);
    }
    engine_->setStoreOverride(&store_);
    game::GameManager::SetDifficulty(static_cast<Difficulty>(replay_.difficulty));
    game::GameManager::SetPracticeArea(replay_.practiceArea);
    engine_->clock().restore(replay_.clock);
    engine::Input& input = engine_->input();
    input.setSource(nullptr);
    input.beginFrame(replay_.inputBefore);
    input.setSource([this] { return upcoming().input; });
    engine_->setFrameTap([this](float dt) { return play(dt); });
    if (!replay_.frames.empty()) {
        const ReplayFrame& first = replay_.frames.front();
        engine_->display().setScreenSize(first.screenWidth, first.screenHeight);
    }
    engine_->random().reseed(replay_.seed);
    // Comes last, so that the scene's objects are built with the recorded settings, screen size
    // and seed in place.
    engine_->loadSceneNow(replay_.scene);
}

const ReplayFrame& ReplayPlayer::upcoming() const {
    // Past the end the last frame holds, so a host that runs on never reads outside.
    static const ReplayFrame nothing{1.0f / 60.0f, 1, 1, {}};
    if (replay_.frames.empty()) {
        return nothing;
    }
    return replay_.frames[std::min(next_, replay_.frames.size() - 1)];
}

float ReplayPlayer::play(float) {
    // Compared before next_ moves on, the point at which the recorder took its hash. After a
    // mismatch checked_ stays put, so it counts only matches, and drift_ ends further comparisons.
    if (checked_ < replay_.checks.size() && replay_.checks[checked_].frame == next_ &&
        drift_.empty()) {
        if (gameStateHash(*engine_) == replay_.checks[checked_].hash) {
            ++checked_;
        } else {
            drift_ = "the game drifts from the recording at frame " + std::to_string(next_) +
                     " (state check " + std::to_string(checked_ + 1) + " of " +
                     std::to_string(replay_.checks.size()) + " differs)";
        }
    }
    const ReplayFrame& frame = upcoming();
    engine_->display().setScreenSize(frame.screenWidth, frame.screenHeight);
    ++next_;
    return frame.dt;
}

} // namespace replay
