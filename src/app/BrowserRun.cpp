#include "app/BrowserRun.h"

#include "app/AttractMode.h"
#include "app/Autoplay.h"
#include "app/BrowserPage.h"
#include "app/BrowserStore.h"
#include "app/GameReplays.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/sdl/WindowHost.h"
#include "game/PlayerControls.h"
#include "screens/ApplicationResolution.h"

#include <SDL.h>
#include <emscripten.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace app {

namespace {
// The page's back gesture arrives between frames, through skyrotor_back().
engine::Engine* running = nullptr;

EM_JS(void, markRunning, (), {
    Module.skyrotorRunning = true;
    SkyrotorPage.safeAreaChanged();
});

// One animation frame of the page. A phone turned on its side changes the screen; the host
// hands the new size to the engine, whose display fits the picture again as at start-up.
struct BrowserLoop {
    engine::WindowHost& host;
    engine::Engine& engine;
    const AttractMode* attract;
    std::string scene;
    bool awake = false;

    // A game is in progress while the game scene runs, neither paused nor over (both stop its
    // clock), and it is the player's, not the title's demo.
    bool playing() const {
        return scene == "GameScene" && engine.clock().timeScale() > 0 && !engine.paused() &&
               (attract == nullptr || !attract->running());
    }

    void step() {
        host.step();
        const std::string now = engine.scene() != nullptr ? engine.scene()->name() : "";
        if (now != scene) {
            scene = now;
            if (scene == "GameScene" && attract != nullptr && !attract->running()) {
                browser_page::gameStarting();
            }
        }
        if (playing() != awake) {
            awake = !awake;
            browser_page::keepAwake(awake);
        }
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
    game::ApplyControls(engine);
    if (settings.options.events) {
        engine.events().setSink(&std::cout);
    }
    const CommandLine& options = settings.options;
    // Touches are ignored while the game flies itself; otherwise the title plays a demo when
    // left alone, as in the window.
    Autoplay autoplay(engine, options.seed, options.autoplaySkill);
    std::unique_ptr<AttractMode> attract;
    if (options.launch.autoplay) {
        engine.input().setSource([&autoplay] { return autoplay.next(); });
    } else if (settings.content.findTemplate(AttractMode::LabelTemplate) != nullptr) {
        attract = std::make_unique<AttractMode>(engine, options.seed);
    } else {
        std::cerr << "skyrotor: no template " << AttractMode::LabelTemplate
                  << "; the title screen shows no demo\n";
    }
    // Each game is kept in the store's folder, which lives in IndexedDB, and is the player's
    // to download from the game-over panel and the title.
    GameReplays games(engine, settings.fit,
                      {std::filesystem::path(BrowserStore::Folder) / GameReplays::LastReplayName},
                      [&attract] { return attract && attract->running(); });
    games.setSaved(copyStoreFolderToDatabase);
    games.offerToPlayer(browser_page::downloadReplay);
    engine.loadSceneNow(settings.firstScene);
    running = &engine;
    std::cout << "skyrotor: running in the browser\n";
    // The page shows a start-up failure unless the game says it is running.
    markRunning();
    // 0 frames a second: the browser's animation frame. The loop never returns here, so
    // everything on this stack lives as long as the page.
    BrowserLoop loop{*host, engine, attract.get(), {}, false};
    emscripten_set_main_loop_arg(frame, &loop, 0, true);
    return 0;
}

} // namespace app

// The page's safe area (notches, rounded corners, the home indicator), in the CSS pixels that are
// the game's screen pixels; sent at start and whenever the page changes size.
extern "C" EMSCRIPTEN_KEEPALIVE void skyrotor_safe_area(int left, int top, int right, int bottom) {
    if (app::running != nullptr) {
        app::running->display().setSafeInsets({left, top, right, bottom});
    }
}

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
