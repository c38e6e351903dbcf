#pragma once

#include "app/RunSettings.h"

namespace app {

// Runs without a window on the fixed clock until --frames or --until says; the exit status.
int runHeadless(const RunSettings& settings);

} // namespace app
