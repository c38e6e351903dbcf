#pragma once

#include "engine/Clock.h"
#include "engine/Input.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

// One frame as the game ran it: its unscaled seconds, the screen it ran on and the input the
// game saw.
struct ReplayFrame {
    float dt = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    engine::Input::Sample input;
    bool operator==(const ReplayFrame&) const = default;
};

// The game's state hashed as a frame began (before its input was taken): playing the replay
// back must meet the same hash at the same frame, or it has drifted from the recording.
struct StateCheck {
    std::uint32_t frame = 0;
    std::uint64_t hash = 0;
    bool operator==(const StateCheck&) const = default;
};

// Three seconds at 60 frames a second: a drift is named close to where it began while the
// checks stay a small part of the file.
inline constexpr std::uint32_t StateCheckInterval = 180;

// A recorded run: what it started from, then every frame. Playing the frames from the same
// start on the same content gives the same game, bit for bit.
struct Replay {
    std::string gameVersion;
    // Of every content file, names and bytes; a replay only fits the content it was made on.
    std::uint64_t contentFingerprint = 0;
    // Applied to the random numbers as the first scene starts.
    std::uint64_t seed = 1;
    // 0 Easy, 1 Normal, 2 Hard.
    int difficulty = 0;
    // The area a practice game starts at; 0 for a whole game.
    int practiceArea = 0;
    float steeringSensitivity = 5;
    // The stored high scores, Easy, Normal, Hard: passing one is part of the game.
    std::array<int, 3> highScores{};
    std::string scene;
    // The stage a game scene starts at; empty for the first.
    std::string stage;
    bool invincible = false;
    engine::Clock::Snapshot clock;
    // The input of the frame before the first, from which the first frame's press is told.
    engine::Input::Sample inputBefore;
    std::vector<ReplayFrame> frames;
    // Ascending frames, one every StateCheckInterval from the first; none in a replay of the
    // first format, which cannot notice a drift.
    std::vector<StateCheck> checks;
    bool operator==(const Replay&) const = default;
};

} // namespace replay
