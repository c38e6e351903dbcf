#pragma once

namespace engine {

// Turns the display's frame times into simulation steps of a fixed 1/60 s, so that the game
// runs at the same speed on a 30, 60, 120 or 144 Hz screen: a fast display runs a step on
// some of its frames only, a slow one several steps a frame. A long stall (a dragged window,
// a breakpoint) counts as no more than LongestFrame, so the game slows down rather than
// racing to catch up.
class FixedStep {
  public:
    static constexpr double Step = 1.0 / 60.0;
    static constexpr double LongestFrame = 1.0 / 20.0;

    // The steps to run for a display frame of seconds.
    int advance(double seconds);

  private:
    double owed_ = 0;
};

} // namespace engine
