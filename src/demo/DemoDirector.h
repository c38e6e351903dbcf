#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/ui/Text.h"

namespace engine {
struct SoundClip;
}

namespace demo {

// Every _interval seconds plays _sound and counts up on the label; the button resets it.
class DemoDirector : public engine::Behaviour {
  public:
    float _interval = 1;
    const engine::SoundClip* _sound = nullptr;
    engine::Ref<engine::Text> _label;

    void onStart() override;
    void ResetCount();

  private:
    engine::Sequence tick();
    void showCount();

    int count_ = 0;
};

} // namespace demo
