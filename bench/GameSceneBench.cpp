#include "GameInFlight.h"
#include "session/GameManager.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of the game scene in flight, the helicopter at full power firing steadily.
void BM_GameSceneFrameFiringAtFullPower(benchmark::State& state) {
    const GameContent content;
    engine::HeadlessEngine headless(content.content, content.registry);
    startFiringAtFullPower(headless);
    headless.frames(120);
    for (auto _ : state) {
        headless.frames(1);
    }
    state.counters["objects"] =
        static_cast<double>(game::GameManager::Instance()->SkyArea()->childCount());
}
BENCHMARK(BM_GameSceneFrameFiringAtFullPower)->Unit(benchmark::kMicrosecond);

} // namespace
