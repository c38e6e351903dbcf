#pragma once

#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// A screen fade: a full-screen black image whose alpha starts at fromAlpha and
// changes by step, count times, with interval scaled seconds after each change.
engine::Sequence FadeSteps(engine::Ref<engine::GameObject> fadePanel, float fromAlpha, float step,
                           int count, float interval);

} // namespace game
