#pragma once

#include "session/GameManager.h"

namespace game {

// The helicopter of the running session, or nullptr while there is none.
inline engine::GameObject* sessionPlayer() {
    GameManager* session = GameManager::Instance();
    return session != nullptr ? session->Player() : nullptr;
}

} // namespace game
