#include "GameInFlight.h"
#include "GameRounds.h"
#include "ads/AdMobManager.h"
#include "engine/headless/ResidentMemory.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Ten games back to back in one process (title, a minute of flight, game over, Continue, a
// minute more, game over, title) after
// one that lets the allocator settle: the resident memory they add, which must stay under 1 MB.
void BM_TenGamesMemoryGrowth(benchmark::State& state) {
    const GameContent game;
    for (auto _ : state) {
        engine::HeadlessEngine headless(game.content, game.registry);
        headless->loadSceneNow("TitleScene");
        const auto play = [&headless] {
            const std::string failed = game::testing::playOneGame(headless, 3600);
            if (!failed.empty()) {
                throw std::runtime_error(failed);
            }
        };
        play();
        const auto before = engine::residentKilobytes();
        for (int i = 0; i < 10; ++i) {
            play();
        }
        const auto after = engine::residentKilobytes();
        state.counters["rss_before_kB"] = static_cast<double>(before);
        state.counters["growth_kB"] = static_cast<double>(after) - static_cast<double>(before);
        if (after > before + 1024) {
            state.SkipWithError("ten games added more than 1 MB of resident memory");
        }
        game::AdMobManager::Instance()->DestroyBanner(headless.engine());
    }
}
BENCHMARK(BM_TenGamesMemoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
