/*
 * Prepares what the game benchmarks start from, the loaded content and a helicopter already
 * firing, and throws when either cannot be had, so that no benchmark measures a half-prepared
 * game.
 */
#include "GameInFlight.h"

#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"
#include "player/PlayerController.h"
#include "player/PlayerState.h"
#include "session/GameManager.h"

#include <stdexcept>

GameContent::GameContent() {
    engine::registerEngineBehaviours(registry);
    game::registerGameBehaviours(registry);
    const auto faults = engine::loadContent(SKYROTOR_SOURCE_DIR "/content", registry, content);
    if (!faults.empty()) {
        throw std::runtime_error(faults.front());
    }
}

const engine::Template& GameContent::find(const std::string& name) const {
    const engine::Template* t = content.findTemplate(name);
    if (t == nullptr) {
        throw std::runtime_error("no template " + name);
    }
    return *t;
}

void startFiringAtFullPower(engine::HeadlessEngine& headless) {
    headless->loadSceneNow("GameScene");
    headless.runFor(10);
    game::PlayerController& player = *game::GameManager::Instance()->GetPlayerController();
    // Checked before the power level and the pointer are set: if the wait was too short for the
    // take-off, the run stops here instead of timing frames without steady fire.
    if (player.CurrentState() != game::PlayerState::PlayerStateMove()) {
        throw std::runtime_error("the helicopter has not taken off");
    }
    player.SetPowerUpLevel(game::PlayerController::MaxPowerUpLevel);
    headless.setPointer(true, {640, 800});
}
