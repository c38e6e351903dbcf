#pragma once

#include "engine/Engine.h"
#include "engine/headless/MemoryStore.h"
#include "engine/headless/RecordingAudio.h"
#include "engine/headless/RecordingBanner.h"
#include "engine/headless/RecordingBrowser.h"
#include "engine/headless/RecordingHaptics.h"

#include <memory>

namespace engine {

// The engine on a fixed clock with recording services: what tests and the headless runner
// drive. The store is in memory unless one is given.
class HeadlessEngine {
  public:
    static constexpr float DefaultStep = 1.0f / 60.0f;

    HeadlessEngine(const Content& content, const Registry& registry, std::uint64_t seed = 1,
                   Store* store = nullptr);

    Engine& engine() { return engine_; }
    Engine* operator->() { return &engine_; }
    RecordingAudio& audio() { return audio_; }
    MemoryStore& memoryStore() { return memoryStore_; }
    RecordingBanner& banner() { return banner_; }
    RecordingBrowser& browser() { return browser_; }
    RecordingHaptics& haptics() { return haptics_; }

    void setStep(float step) { step_ = step; }
    float step() const { return step_; }
    // Runs n frames with the pointer as it is.
    void frames(int n);
    // Runs frames until the scene's scaled time has advanced by at least seconds.
    void runFor(double seconds);
    void setPointer(bool down, Vec2 position) {
        pointer_.down = down;
        pointer_.position = position;
    }
    // The whole of the next frames' input; presses in it (focus steps, confirm, back, pause)
    // reach the next frame only.
    void setInput(const Input::Sample& input) { pointer_ = input; }

  private:
    RecordingAudio audio_;
    MemoryStore memoryStore_;
    RecordingBanner banner_;
    RecordingBrowser browser_;
    RecordingHaptics haptics_;
    Engine engine_;
    float step_ = DefaultStep;
    Input::Sample pointer_;
};

} // namespace engine
