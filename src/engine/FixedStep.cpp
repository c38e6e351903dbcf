#include "engine/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A display at 60 Hz measures frames a little shorter or longer than a step; within this
// fraction of a step they count as one, so jitter never gives a frame of none and one of two.
constexpr double Slack = 0.125;
} // namespace

int FixedStep::advance(double seconds) {
    owed_ += std::clamp(seconds, 0.0, LongestFrame);
    const int steps = static_cast<int>(std::floor(owed_ / Step + Slack));
    owed_ -= steps * Step;
    return steps;
}

} // namespace engine
