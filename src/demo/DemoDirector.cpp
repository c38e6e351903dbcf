/*
 * Runs an endless timer sequence that raises a counter, announces it as an event and mirrors it in
 * the label.
 */
#include "demo/DemoDirector.h"

#include "engine/Engine.h"

namespace demo {

void DemoDirector::onStart() {
    showCount();
    startSequence(tick());
}

engine::Sequence DemoDirector::tick() {
    for (;;) {
        // The wait comes first, so the count stays 0 for one whole interval after the start.
        co_await engine::WaitSeconds{_interval};
        ++count_;
        if (_sound != nullptr) {
            engine().audio().play(*_sound, 1, false);
        }
        engine().events().emit("demo_tick", {{"count", count_}});
        showCount();
    }
}

void DemoDirector::ResetCount() {
    // The running wait isn't restarted, so the next tick may come sooner than a full interval.
    count_ = 0;
    engine().events().emit("demo_reset");
    showCount();
}

void DemoDirector::showCount() {
    if (auto* label = _label.get()) {
        label->text = "Ticks " + std::to_string(count_);
    }
}

} // namespace demo
