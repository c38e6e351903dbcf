/*
 * Copies the session's stage number into the Text, writing only when it differs from the number
 * last written; without a session or a Text it does nothing.
 */
#include "session/AreaNumberText.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "session/GameManager.h"

#include <string>

namespace game {

void AreaNumberText::onUpdate() {
    const GameManager* session = GameManager::Instance();
    auto* text = gameObject().getComponent<engine::Text>();
    if (session == nullptr || text == nullptr || session->Stage() == _shown) {
        return;
    }
    _shown = session->Stage();
    text->text = std::to_string(_shown);
}

} // namespace game
