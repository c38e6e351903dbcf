#pragma once

#include <optional>
#include <string>

namespace game {

// What the command line asked of the game for this run; game code reads it, the app sets it
// once before the first scene.
struct LaunchOptions {
    enum class Difficulty { Easy, Normal, Hard };

    Difficulty difficulty = Difficulty::Easy;
    // The stage to start at; empty for the first.
    std::string stage;
    // The camera's world y at the start of the first stage: the helicopter is already flying,
    // the scroll runs and the spawners below it are gone as if released. Unset for the pad.
    std::optional<float> at;
    // Headless runs only: the player cannot be hit.
    bool invincible = false;
    // The game flies the player itself.
    bool autoplay = false;

    static const LaunchOptions& current();
    static void set(LaunchOptions options);
};

} // namespace game
