#pragma once

namespace engine {

// A short vibration felt in the hand: the phone itself, or a gamepad's rumble.
class Haptics {
  public:
    virtual ~Haptics() = default;
    // Does nothing where the device cannot vibrate.
    virtual void vibrate(int milliseconds) = 0;
};

} // namespace engine
