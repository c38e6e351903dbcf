#pragma once

#include "app/RunSettings.h"

namespace app {

// Opens the canvas and hands one frame at a time to the browser's animation frames. Never
// returns: the page keeps the game running until it is closed.
int runBrowser(const RunSettings& settings);

} // namespace app
