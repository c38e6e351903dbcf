/*
 * Fades a panel by stepping its image's alpha between waits. From 0 with a step of 0.1 and a count
 * of 10, the alpha ends near 1.
 */
#include "playfield/ScreenFade.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

engine::Image* imageOf(const engine::Ref<engine::GameObject>& panel) {
    engine::GameObject* object = panel.get();
    return object != nullptr ? object->getComponent<engine::Image>() : nullptr;
}

} // namespace

engine::Sequence FadeSteps(engine::Ref<engine::GameObject> fadePanel, float fromAlpha, float step,
                           int count, float interval) {
    if (engine::Image* image = imageOf(fadePanel)) {
        image->color = {0, 0, 0, fromAlpha};
    }
    for (int i = 0; i < count; ++i) {
        // The panel is looked up again after each wait, as it may be gone; the sequence then still
        // waits out its remaining steps.
        if (engine::Image* image = imageOf(fadePanel)) {
            image->color.a += step;
        }
        co_await engine::WaitSeconds{interval};
    }
}

} // namespace game
