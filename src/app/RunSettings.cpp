/*
 * Tests a run's two stopping conditions; either is enough, and with neither set the answer stays
 * false.
 */
#include "app/RunSettings.h"

namespace app {

bool runFinished(const CommandLine& options, std::uint64_t frame, const std::string& scene) {
    return (options.frames && frame >= *options.frames) ||
           (options.until && scene == *options.until);
}

} // namespace app
