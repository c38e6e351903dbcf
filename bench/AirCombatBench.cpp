#include "AirCrowd.h"
#include "GameInFlight.h"
#include "app/Autoplay.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/headless/ResidentMemory.h"
#include "game/LaunchOptions.h"
#include "session/GameManager.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// One frame of the game scene with 1,500 enemy bullets, 60 air enemies and the helicopter
// at full power firing, with all their contacts.
void BM_AirCombatFrame(benchmark::State& state) {
    const GameContent content;
    game::LaunchOptions options;
    options.invincible = true;
    game::LaunchOptions::set(options);
    engine::HeadlessEngine headless(content.content, content.registry);
    startFiringAtFullPower(headless);
    AirCrowd crowd(content, headless.engine());
    for (int i = 0; i < 60; ++i) {
        crowd.refill();
        headless.frames(1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        crowd.refill();
        state.ResumeTiming();
        headless.frames(1);
    }
    state.counters["objects"] =
        static_cast<double>(game::GameManager::Instance()->SkyArea()->childCount());
    game::LaunchOptions::set({});
}
BENCHMARK(BM_AirCombatFrame)->Unit(benchmark::kMicrosecond);

// Ten minutes of the test stage flown by autoplay on the fixed clock; resident memory after
// the first minute and at the end.
void BM_TestStageTenMinutes(benchmark::State& state) {
    const GameContent content;
    game::LaunchOptions options;
    options.stage = "airtest";
    options.invincible = true;
    options.autoplay = true;
    constexpr int OneMinute = 3600;
    constexpr int TenMinutes = 10 * OneMinute;
    for (auto _ : state) {
        game::LaunchOptions::set(options);
        engine::HeadlessEngine headless(content.content, content.registry);
        headless.audio().setRecording(false);
        app::Autoplay autoplay(headless.engine());
        headless->input().setSource([&autoplay] { return autoplay.next(); });
        std::size_t before = 0;
        int restarts = -1;
        int testStage = 0;
        for (int frame = 0; frame < TenMinutes; ++frame) {
            // Past the test stage the game goes on to stages with no waves: start it again.
            const game::GameManager* session = game::GameManager::Instance();
            if (session == nullptr || session->Stage() != testStage) {
                headless->loadSceneNow("GameScene");
                headless.frames(1);
                testStage = game::GameManager::Instance()->Stage();
                ++restarts;
            } else {
                headless.frames(1);
            }
            if (frame == OneMinute) {
                before = engine::residentKilobytes();
            }
        }
        const std::size_t after = engine::residentKilobytes();
        state.counters["restarts"] = restarts;
        state.counters["rss_before_kb"] = static_cast<double>(before);
        state.counters["rss_after_kb"] = static_cast<double>(after);
        state.counters["frames"] = static_cast<double>(headless->clock().frame());
    }
    game::LaunchOptions::set({});
}
BENCHMARK(BM_TestStageTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
