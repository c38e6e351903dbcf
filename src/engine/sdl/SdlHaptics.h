#pragma once

#include "engine/Haptics.h"

#include <SDL.h>
#include <vector>

namespace engine {

// In the browser the phone vibrates (the page's navigator.vibrate); on the desktop the
// connected gamepads rumble.
class SdlHaptics : public Haptics {
  public:
    explicit SdlHaptics(const std::vector<SDL_GameController*>& controllers)
        : controllers_(&controllers) {}
    void vibrate(int milliseconds) override;

  private:
    const std::vector<SDL_GameController*>* controllers_;
};

} // namespace engine
