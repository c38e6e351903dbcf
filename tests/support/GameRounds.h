#pragma once

#include "engine/Engine.h"
#include "engine/headless/HeadlessEngine.h"
#include "session/GameManager.h"

#include <string>

namespace game::testing {

// Runs frames until the named scene is current; false when it is not within maxFrames.
inline bool runUntilScene(engine::HeadlessEngine& headless, const std::string& name,
                          int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        headless.frames(1);
        if (headless.engine().scene()->name() == name) {
            return true;
        }
    }
    return false;
}

// One game from the title screen back to it, as a player who loses twice plays it: Start,
// Normal, flightFrames of flight, game over, Continue, flight, game over, Title. Starts from
// whatever scene is open. Empty when every screen came as it should, else what did not.
inline std::string playOneGame(engine::HeadlessEngine& headless, int flightFrames) {
    engine::Engine& engine = headless.engine();
    const auto click = [&](const char* name) {
        return engine.ui().clickByName(*engine.scene(), name);
    };
    if (engine.scene()->name() != "TitleScene" && !runUntilScene(headless, "TitleScene", 600)) {
        return "no title screen";
    }
    headless.runFor(0.5);
    if (!click("StartButton") || !click("NormalButton")) {
        return "no Start or Normal button on the title screen";
    }
    if (!runUntilScene(headless, "GameScene", 120)) {
        return "no game scene after Normal";
    }
    for (const char* button : {"ContinueButton", "TitleButton"}) {
        headless.frames(flightFrames);
        if (!GameManager::Instance()->IsGameOver()) {
            GameManager::Instance()->GameOver();
        }
        headless.frames(10);
        if (!click(button)) {
            return std::string("no ") + button + " at game over";
        }
    }
    if (!runUntilScene(headless, "TitleScene", 240)) {
        return "no title screen after Title";
    }
    return {};
}

} // namespace game::testing
