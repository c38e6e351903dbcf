#pragma once

namespace engine {

// Hands the player a copy of a game's replay to keep (the browser downloads it as a file): the
// game in progress if one is recorded, else the last one kept. Where there is none, the game
// offers no such choice.
class ReplayKeeper {
  public:
    virtual ~ReplayKeeper() = default;
    virtual bool hasReplay() const = 0;
    // False when there was none to hand over or the platform could not.
    virtual bool saveReplay() = 0;
};

} // namespace engine
