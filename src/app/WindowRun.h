#pragma once

#include "app/RunSettings.h"

namespace app {

// Opens the window and runs frames paced to the display's target frame rate until the
// window is closed (or --frames / --until says); the exit status.
int runWindow(const RunSettings& settings);

} // namespace app
