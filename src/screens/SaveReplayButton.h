#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Registry;
} // namespace engine

namespace game {

// The "SAVE REPLAY" choice (the title, the game-over panel): hands the player the replay of the
// game in progress, or else of the last game, through the engine's replay keeper. On the title
// it is not shown when there is nothing to hand over (_hideWithoutReplay). During a game it
// always shows and always answers with the click, so that a replay of the game, played where
// nobody keeps replays, sees the same screen and the same sounds.
class SaveReplayButton : public engine::Behaviour {
  public:
    void onCreated() override;
    void Save();

  private:
    friend void registerScreens(engine::Registry& registry);

    bool _hideWithoutReplay = false;
};

} // namespace game
