/*
 * Steps the engine frame by frame with a fixed step and a held input sample, clearing the presses
 * after they have been handed over once.
 */
#include "engine/headless/HeadlessEngine.h"

namespace engine {

HeadlessEngine::HeadlessEngine(const Content& content, const Registry& registry, std::uint64_t seed,
                               Store* store)
    : engine_(
          content, registry,
          Platform{audio_, store != nullptr ? *store : memoryStore_, banner_, browser_, haptics_},
          seed) {
    audio_.setClock(engine_.clock());
}

void HeadlessEngine::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine_.input().beginFrame(pointer_);
        // Down and position stay as they are, so a held pointer remains held over the n frames.
        pointer_.focusX = 0;
        pointer_.focusY = 0;
        pointer_.confirm = false;
        pointer_.back = false;
        pointer_.pause.reset();
        engine_.frame(step_);
    }
}

void HeadlessEngine::runFor(double seconds) {
    // The small slack keeps rounding in the accumulated time from costing an extra frame.
    const double end = engine_.clock().time() + seconds - 1e-7;
    // A frozen clock (time scale 0) would never get there; give up after an hour of frames.
    for (int guard = 0; engine_.clock().time() < end && guard < 216000; ++guard) {
        frames(1);
    }
}

} // namespace engine
