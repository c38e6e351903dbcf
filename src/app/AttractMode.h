#pragma once

#include "app/Autoplay.h"
#include "engine/Input.h"
#include "engine/headless/MemoryStore.h"

#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

// The title screen's demonstration: after IdleSeconds without a touch, key or button there,
// the game scene plays itself (the bot) under the "DEMO" label, on a throw-away store so that
// no score or setting of the player's is touched. The first input ends it at once and
// returns to the title; that input is swallowed until released, so it presses nothing. It
// also ends after DemoSeconds, or when the demo's game leaves its scene. Emits "demo"
// {action: "start" | "stop"}.
//
// It stands in as the engine's input source for the whole run, passing the backend's input
// through while no demo plays.
class AttractMode {
  public:
    static constexpr double IdleSeconds = 30;
    static constexpr double DemoSeconds = 90;
    static constexpr const char* LabelTemplate = "DemoLabel";

    AttractMode(engine::Engine& engine, std::uint64_t seed);
    ~AttractMode();
    AttractMode(const AttractMode&) = delete;
    AttractMode& operator=(const AttractMode&) = delete;

    bool running() const { return running_; }

  private:
    engine::Input::Sample next();
    void start();
    void stop();
    void showLabel();
    static bool anyInput(const engine::Input::Sample& sample);

    engine::Engine* engine_;
    std::uint64_t seed_;
    std::optional<Autoplay> bot_;
    engine::MemoryStore store_;
    bool running_ = false;
    bool labelShown_ = false;
    // The input that ended a demo is held back until the finger lifts.
    bool swallowing_ = false;
    double idleSince_ = 0;
    double startedAt_ = 0;
    int difficultyBefore_ = 0;
    bool onTitleBefore_ = false;
};

} // namespace app
