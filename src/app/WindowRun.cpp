#include "app/WindowRun.h"

#include "app/Autoplay.h"
#include "engine/Engine.h"
#include "engine/sdl/WindowHost.h"
#include "screens/ApplicationResolution.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace app {

int runWindow(const RunSettings& settings) {
    const CommandLine& options = settings.options;
    std::string error;
    auto host = engine::WindowHost::open(error);
    if (!host) {
        std::cerr << error << '\n';
        return 1;
    }
    engine::Engine engine(settings.content, settings.registry, host->platform(settings.store),
                          options.seed);
    host->attach(engine);
    game::ApplicationResolution::apply(engine);
    if (options.events) {
        engine.events().setSink(&std::cout);
    }
    // The mouse is ignored while the game flies itself.
    Autoplay autoplay(engine, options.seed, options.autoplaySkill);
    if (options.launch.autoplay) {
        engine.input().setSource([&autoplay] { return autoplay.next(); });
    }
    engine.loadSceneNow(settings.firstScene);

    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    while (!runFinished(options, engine.clock().frame(), engine.scene()->name()) && host->step()) {
        const int fps = engine.display().targetFrameRate();
        if (fps > 0) {
            nextFrame += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / fps));
            // After a stall, start pacing again from now rather than racing to catch up.
            nextFrame = std::max(nextFrame, Clock::now() - std::chrono::milliseconds(100));
            std::this_thread::sleep_until(nextFrame);
        }
    }
    return 0;
}

} // namespace app
