#include "AirCrowd.h"
#include "GameInFlight.h"
#include "bosses/BossController.h"
#include "engine/GameObject.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/LaunchOptions.h"
#include "session/GameManager.h"

#include <benchmark/benchmark.h>

namespace {

// Just below where a boss's descent ends, in Boss4's middle band: it fires from its first frame.
constexpr float HoldY = 1.9f;
constexpr float HelicopterY = -5;

// The heaviest boss fight: Boss4 held in its middle band, firing sixteen-way rings from every
// muzzle, over the crowded frame's air load and the helicopter firing at full power. A boss
// shot down is replaced before the next measured frame.
void BM_Boss4RingsInTheCrowd(benchmark::State& state) {
    const GameContent content;
    game::LaunchOptions options;
    options.invincible = true;
    game::LaunchOptions::set(options);
    engine::HeadlessEngine headless(content.content, content.registry);
    startFiringAtFullPower(headless);
    AirCrowd crowd(content, headless.engine());
    engine::Scene& scene = *headless->scene();
    engine::GameObject* sky = game::GameManager::Instance()->SkyArea();
    engine::GameObject* helicopter = game::GameManager::Instance()->Player();
    engine::Ref<game::BossController> boss;
    const auto holdBoss = [&] {
        if (boss.get() == nullptr || boss->IsDestroyed()) {
            boss =
                scene.instantiate(content.find("Boss4"), sky).getComponent<game::BossController>();
        }
        boss->gameObject().setLocalPosition({0, HoldY, 0});
        // Far enough below the boss's guns for their aimed rings to fire.
        helicopter->setLocalPosition({0, HelicopterY, 0});
    };
    for (int i = 0; i < 60; ++i) {
        crowd.refill();
        holdBoss();
        headless.frames(1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        crowd.refill();
        holdBoss();
        state.ResumeTiming();
        headless.frames(1);
    }
    state.counters["objects"] = static_cast<double>(sky->childCount());
    // What the boss fires in one cycle of its ring bursts (three seconds), as a check that it
    // did fire while measured.
    headless->events().setRecording(true);
    for (int i = 0; i < 180; ++i) {
        crowd.refill();
        holdBoss();
        headless.frames(1);
    }
    state.counters["fired_per_3s"] =
        static_cast<double>(headless->events().recorded("fire").size());
    game::LaunchOptions::set({});
}
BENCHMARK(BM_Boss4RingsInTheCrowd)->Unit(benchmark::kMicrosecond);

} // namespace
