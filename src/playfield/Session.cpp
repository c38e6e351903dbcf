/*
 * Gives playfield code access to the running session without handling its absence at each call
 * site. The session is looked up on each call and no pointer is kept here, so none can outlast it.
 */
#include "playfield/Session.h"

#include "session/GameManager.h"

namespace game::playfield {

engine::GameObject* skyArea() {
    const GameManager* session = GameManager::Instance();
    return session != nullptr ? session->SkyArea() : nullptr;
}

engine::GameObject* player() {
    const GameManager* session = GameManager::Instance();
    return session != nullptr ? session->Player() : nullptr;
}

PlayerController* playerController() {
    const GameManager* session = GameManager::Instance();
    return session != nullptr ? session->GetPlayerController() : nullptr;
}

void addScore(int points) {
    if (GameManager* session = GameManager::Instance()) {
        // SetScore takes the new total, not the gain.
        session->SetScore(session->Score() + points);
    }
}

} // namespace game::playfield
