/*
 * Formats one difficulty's stored high score into the object's Text, once, when the object starts.
 */
#include "screens/HighScoreText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "session/ScoreText.h"

namespace game {

void HighScoreText::onStart() {
    if (auto* text = gameObject().getComponent<engine::Text>()) {
        text->text = formatScore(GameManager::StoredHighScore(engine().store(), _difficulty));
    }
}

} // namespace game
