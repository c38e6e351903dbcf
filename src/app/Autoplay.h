#pragma once

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {
class Engine;
}

namespace game {
class PlayerController;
}

namespace app {

// The game flying itself with the one pointer, as a player's finger would: while the
// helicopter is in its move state the finger is held down and drags so that the helicopter
// weaves across the lower half of the screen, lifting and pressing again now and then; on the
// game-over panel it presses "ContinueButton" after a while. It never presses onto a control.
// Only the frame count and the engine's random numbers drive it, so runs repeat exactly.
class Autoplay {
  public:
    explicit Autoplay(engine::Engine& engine) : engine_(&engine) {}

    // The pointer for the frame about to run.
    engine::Input::Sample next();

  private:
    engine::Input::Sample steer(const game::PlayerController& player);
    engine::Input::Sample pressContinue(engine::Vec2 button);
    engine::Input::Sample lift(int frames);
    // A fresh press somewhere in the lower half of the screen, off any control.
    engine::Input::Sample press();
    bool usable(engine::Vec2 point) const;

    engine::Engine* engine_;
    engine::Input::Sample finger_;
    int liftFrames_ = 0;
    int dragFrames_ = 0;
    int continueFrames_ = 0;
    float phaseX_ = 0;
    float phaseY_ = 0;
};

} // namespace app
