#include "app/BrowserRun.h"

#include "app/Autoplay.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/sdl/WindowHost.h"
#include "screens/ApplicationResolution.h"

#include <SDL.h>
#include <emscripten.h>
#include <iostream>
#include <optional>

namespace app {

namespace {
// The page's back gesture arrives between frames, through skyrotor_back().
engine::Engine* running = nullptr;

EM_JS(void, markRunning, (), { Module.skyrotorRunning = true; });

// One animation frame of the page. A phone turned on its side changes the screen; the host
// hands the new size to the engine, whose display fits the picture again as at start-up.
struct BrowserLoop {
    engine::WindowHost& host;

    void step() {
        host.step();
        // SDL turns vertical sync off by moving the page's loop onto timeouts, which run as
        // often as they can; the loop belongs on the animation frames, one frame each.
        int mode = 0;
        int value = 0;
        emscripten_get_main_loop_timing(&mode, &value);
        if (mode != EM_TIMING_RAF || value != 1) {
            emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        }
    }
};

void frame(void* loop) {
    static_cast<BrowserLoop*>(loop)->step();
}
} // namespace

int runBrowser(const RunSettings& settings) {
    // The drawing buffer stays at CSS pixels, not device pixels: the picture is pixel art
    // composed at canvas size, so the page scales it up sharply (web/shell.html), while a
    // buffer at the device's full pixel count (nine times as many at three device pixels to
    // the CSS pixel) costs a phone most of its frame rate for nothing.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
    std::string error;
    auto host = engine::WindowHost::open(error);
    if (!host) {
        std::cerr << engine::escapedLine(error) << '\n';
        return 1;
    }
    engine::Engine engine(settings.content, settings.registry, host->platform(settings.store),
                          settings.options.seed);
    host->attach(engine);
    game::ApplicationResolution::apply(engine);
    if (settings.options.events) {
        engine.events().setSink(&std::cout);
    }
    // Touches are ignored while the game flies itself.
    static Autoplay autoplay(engine);
    if (settings.options.launch.autoplay) {
        engine.input().setSource([] { return autoplay.next(); });
    }
    engine.loadSceneNow(settings.firstScene);
    running = &engine;
    std::cout << "skyrotor: running in the browser\n";
    // The page shows a start-up failure unless the game says it is running.
    markRunning();
    // 0 frames a second: the browser's animation frame. The loop never returns here, so
    // everything on this stack lives as long as the page.
    BrowserLoop loop{*host};
    emscripten_set_main_loop_arg(frame, &loop, 0, true);
    return 0;
}

} // namespace app

extern "C" EMSCRIPTEN_KEEPALIVE void skyrotor_back() {
    if (app::running != nullptr) {
        app::running->input().requestBack(engine::Input::Source::Back);
    }
}

// For the browser check (web/check.cjs), which reads the game as a player sees it: the frame
// count, the screen the game draws for and its scene, in Module.skyrotorStatus; a control's
// centre in screen pixels (origin bottom left), or null, in Module.skyrotorLocated.
EM_JS(void, publishStatus, (double frame, int width, int height, const char* scene), {
    Module.skyrotorStatus =
        {frame : frame, screenWidth : width, screenHeight : height, scene : UTF8ToString(scene)};
});
EM_JS(void, publishLocated, (int found, float x, float y),
      { Module.skyrotorLocated = found ? {x : x, y : y} : null; });

extern "C" EMSCRIPTEN_KEEPALIVE void skyrotor_status() {
    if (app::running == nullptr || app::running->scene() == nullptr) {
        return;
    }
    engine::Engine& engine = *app::running;
    publishStatus(static_cast<double>(engine.clock().frame()), engine.display().screenWidth(),
                  engine.display().screenHeight(), engine.scene()->name().c_str());
}

extern "C" EMSCRIPTEN_KEEPALIVE void skyrotor_locate(const char* name) {
    std::optional<engine::Vec2> centre;
    if (app::running != nullptr && app::running->scene() != nullptr) {
        centre = app::running->ui().screenCentreOf(*app::running->scene(), name);
    }
    publishLocated(centre ? 1 : 0, centre ? centre->x : 0.0f, centre ? centre->y : 0.0f);
}
