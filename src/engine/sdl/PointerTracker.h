#pragma once

#include "engine/Math.h"

#include <SDL.h>
#include <optional>

namespace engine {

// The one pointer from SDL's events: the mouse's left button, or the first finger on a touch
// screen (later fingers are ignored). Position in the window's drawable pixels, origin top left.
class PointerTracker {
  public:
    void handle(const SDL_Event& event, SDL_Window* window);
    // Down for the coming frame: held now, or pressed and already let go since the last
    // frame, so that a quick tap still reaches the game as a press and then a release.
    bool down() const { return down_ || tapped_; }
    Vec2 position() const { return position_; }
    // The frame has taken the pointer as down() gave it.
    void frameTaken() { tapped_ = false; }

  private:
    bool down_ = false;
    bool tapped_ = false;
    Vec2 position_;
    std::optional<SDL_FingerID> finger_;
};

} // namespace engine
