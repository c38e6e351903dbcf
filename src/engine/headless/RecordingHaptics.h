#pragma once

#include "engine/Haptics.h"

#include <vector>

namespace engine {

// Remembers every vibration asked for, in milliseconds.
class RecordingHaptics : public Haptics {
  public:
    void vibrate(int milliseconds) override { vibrations_.push_back(milliseconds); }
    const std::vector<int>& vibrations() const { return vibrations_; }

  private:
    std::vector<int> vibrations_;
};

} // namespace engine
