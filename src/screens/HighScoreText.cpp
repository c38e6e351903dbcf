#include "screens/HighScoreText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "session/ScoreText.h"

namespace game {

namespace {
// What the game shows before a difficulty has a high score of its own.
constexpr int DefaultHighScore = 68000;
} // namespace

void HighScoreText::onStart() {
    if (auto* text = gameObject().getComponent<engine::Text>()) {
        const int score =
            engine().store().getInt(GameManager::HighScoreKey(_difficulty), DefaultHighScore);
        text->text = formatScore(score);
    }
}

} // namespace game
