#pragma once

#include <cmath>

namespace game {

// Unit sprites are drawn nose down, so a body shown along a heading (degrees, counterclockwise
// from screen right) turns by heading + 90, snapped to one of sixteen steps of 22.5 degrees with
// halves going to the even step.
inline float sixteenStepRotation(float headingDegrees) {
    return std::nearbyint((headingDegrees + 90) / 22.5f) * 22.5f;
}

} // namespace game
