#include "app/BrowserRun.h"

#include "engine/Engine.h"
#include "engine/sdl/WindowHost.h"
#include "screens/ApplicationResolution.h"

#include <emscripten.h>
#include <iostream>

namespace app {

namespace {
// The page's back gesture arrives between frames, through skyrotor_back().
engine::Engine* running = nullptr;

void frame(void* host) {
    static_cast<engine::WindowHost*>(host)->step();
}
} // namespace

int runBrowser(const RunSettings& settings) {
    std::string error;
    auto host = engine::WindowHost::open(error);
    if (!host) {
        std::cerr << error << '\n';
        return 1;
    }
    engine::Engine engine(settings.content, settings.registry, host->platform(settings.store),
                          settings.options.seed);
    host->attach(engine);
    game::ApplicationResolution::apply(engine);
    if (settings.options.events) {
        engine.events().setSink(&std::cout);
    }
    engine.loadSceneNow(settings.firstScene);
    running = &engine;
    std::cout << "skyrotor: running in the browser\n";
    // 0 frames a second: the browser's animation frame. The loop never returns here, so
    // everything on this stack lives as long as the page.
    emscripten_set_main_loop_arg(frame, host.get(), 0, true);
    return 0;
}

} // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE void skyrotor_back() {
    if (app::running != nullptr) {
        app::running->input().requestBack(engine::Input::Source::Back);
    }
}
