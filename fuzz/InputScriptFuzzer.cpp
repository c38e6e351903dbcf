// Pointer scripts: parsed, then played for the frames they name, with a control locator that
// knows one control. A script that parses must give finite pointer positions on every frame.
#include "FuzzSupport.h"
#include "engine/headless/InputScriptPlayer.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(fuzz::textOf(data, size))};
    std::string error;
    auto script = engine::parseInputScript(in, "fuzz.txt", error);
    if (!script) {
        return 0;
    }
    const std::uint64_t last = script->commands.empty() ? 0 : script->commands.back().frame;
    engine::InputScriptPlayer player(std::move(*script));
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
