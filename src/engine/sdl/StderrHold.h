#pragma once

#include <cstdio>

namespace engine {

// Holds back everything written to standard error, by the libraries beneath SDL too (they
// write to the descriptor themselves), until release: shown then, or dropped. Sound libraries
// print a screenful while they look for a device that is not there; the game says it in one
// line instead. Without a temporary file to hold it in, nothing is held. The browser build
// holds nothing: its standard error is the page's console.
class StderrHold {
  public:
    StderrHold();
    // Shows what was held, as release(true).
    ~StderrHold();
    StderrHold(const StderrHold&) = delete;
    StderrHold& operator=(const StderrHold&) = delete;

    // Puts standard error back; show writes what was held to it, else it is dropped.
    void release(bool show);

  private:
    int saved_ = -1;
    std::FILE* held_ = nullptr;
};

} // namespace engine
