#pragma once

#include "engine/Behaviour.h"
#include "session/GameManager.h"

namespace engine {
class Registry;
} // namespace engine

namespace game {

// Shows the stored high score of one difficulty in the Text on its object, in seven digits.
class HighScoreText : public engine::Behaviour {
  public:
    void onStart() override;

  private:
    friend void registerScreens(engine::Registry& registry);

    GameManager::GameDifficulty _difficulty = GameManager::GameDifficulty::Normal;
};

} // namespace game
