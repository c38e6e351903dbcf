/*
 * Sets the width of its object's UiRect on each update to (power level + 1) * _pipWidth, so at the
 * default 8 level 0 gives 8 and level 2 gives 24; without a player or a rect the width stays as it
 * was.
 */
#include "session/PowerLevelGauge.h"

#include "engine/GameObject.h"
#include "engine/ui/UiRect.h"
#include "player/PlayerController.h"
#include "session/GameManager.h"

namespace game {

void PowerLevelGauge::onUpdate() {
    const GameManager* session = GameManager::Instance();
    const PlayerController* player = session != nullptr ? session->GetPlayerController() : nullptr;
    auto* rect = gameObject().getComponent<engine::UiRect>();
    if (player == nullptr || rect == nullptr) {
        return;
    }
    rect->size.x = static_cast<float>(player->PowerUpLevel() + 1) * _pipWidth;
}

} // namespace game
