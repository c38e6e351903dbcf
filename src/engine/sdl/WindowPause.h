#pragma once

namespace engine {

// Whether the game should stand still: the window lost the focus, or it is out of sight
// (hidden or minimized). It runs again only once every reason is gone, so a window that is
// shown again but not yet focused, or focused while still minimized, stays paused.
class WindowPause {
  public:
    enum class Change { FocusLost, FocusGained, Hidden, Shown, Minimized, Restored };

    // Takes the change in and says whether the game is paused after it.
    bool apply(Change change);
    bool paused() const { return unfocused_ || outOfSight_; }

  private:
    bool unfocused_ = false;
    // Hidden and minimized are one reason: systems differ in which of shown and restored
    // they send on the way back, and either one means the window can be seen again.
    bool outOfSight_ = false;
};

} // namespace engine
