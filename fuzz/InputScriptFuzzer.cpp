// Pointer scripts: read through, then played for the frames they name, with a control locator
// that knows one control. A script that reads must give finite pointer positions on every
// frame.
#include "FuzzSupport.h"
#include "engine/headless/InputScriptPlayer.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

engine::InputScriptReader readerOf(std::string_view text) {
    return engine::InputScriptReader(std::make_unique<std::istringstream>(std::string(text)),
                                     "fuzz.txt");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    engine::InputScriptReader check = readerOf(text);
    std::string error;
    std::uint64_t last = 0;
    while (const auto command = check.next(error)) {
        last = command->frame;
    }
    if (!error.empty()) {
        return 0;
    }
    engine::InputScriptPlayer player(readerOf(text));
    const auto locate = [](const std::string& name) {
        return name == "Start" ? std::optional<engine::Vec2>(engine::Vec2{640, 1140})
                               : std::optional<engine::Vec2>();
    };
    // The last 200 frames of the script and the one after it; a far-off first command is
    // reached at once.
    const std::uint64_t first = last > 200 ? last - 200 : 0;
    for (std::uint64_t i = 0; i < 202; ++i) {
        const engine::Input::Sample sample = player.sampleFor(first + i, locate, error);
        if (!std::isfinite(sample.position.x) || !std::isfinite(sample.position.y)) {
            std::abort();
        }
    }
    return 0;
}
