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
    bool down() const { return down_; }
    Vec2 position() const { return position_; }

  private:
    bool down_ = false;
    Vec2 position_;
    std::optional<SDL_FingerID> finger_;
};

} // namespace engine
