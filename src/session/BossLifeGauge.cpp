/*
 * Looks up the boss on screen each frame, shows or hides the bar to match, and sets the fill's
 * width.
 */
#include "session/BossLifeGauge.h"

#include "bosses/BossController.h"
#include "engine/GameObject.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace game {

void BossLifeGauge::onUpdate() {
    engine::GameObject* bar = _bar.get();
    if (bar == nullptr) {
        return;
    }
    const BossController* boss = BossController::OnScreen();
    // A boss that belongs to another scene does not count.
    const bool fighting = boss != nullptr && &boss->scene() == &scene() && !boss->IsDestroyed();
    if (bar->activeSelf() != fighting) {
        bar->setActive(fighting);
    }
    engine::UiRect* fill = _fill.get();
    if (!fighting || fill == nullptr) {
        return;
    }
    // With a width of 94, 30 of 40 life gives 70.5, rounded to 71; 1 of 200 gives 0.47, which
    // rounds to 0 and is raised to 1. The max keeps a start life of 0 from dividing by zero.
    const float share =
        static_cast<float>(boss->Life()) / static_cast<float>(std::max(1, boss->StartLife()));
    // A boss with any life left keeps at least a pixel of it.
    fill->size.x = std::clamp(std::round(_fullWidth * share), 1.0f, _fullWidth);
}

} // namespace game
