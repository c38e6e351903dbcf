#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/GameBehaviours.h"
#include "player/PlayerController.h"
#include "player/PlayerState.h"
#include "session/GameManager.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// One frame of the game scene in flight, the helicopter at full power firing steadily.
void BM_GameSceneFrameFiringAtFullPower(benchmark::State& state) {
    engine::Registry registry;
    engine::registerEngineBehaviours(registry);
    game::registerGameBehaviours(registry);
    engine::Content content;
    const auto faults = engine::loadContent(SKYROTOR_SOURCE_DIR "/content", registry, content);
    if (!faults.empty()) {
        throw std::runtime_error(faults.front());
    }
    engine::HeadlessEngine headless(content, registry);
    headless->loadSceneNow("GameScene");
    headless.runFor(10);
    game::PlayerController& player = *game::GameManager::Instance()->GetPlayerController();
    if (player.CurrentState() != game::PlayerState::PlayerStateMove()) {
        throw std::runtime_error("the helicopter has not taken off");
    }
    player.SetPowerUpLevel(game::PlayerController::MaxPowerUpLevel);
    headless.setPointer(true, {640, 800});
    headless.frames(120);
    for (auto _ : state) {
        headless.frames(1);
    }
    state.counters["objects"] =
        static_cast<double>(game::GameManager::Instance()->SkyArea()->childCount());
}
BENCHMARK(BM_GameSceneFrameFiringAtFullPower)->Unit(benchmark::kMicrosecond);

} // namespace
