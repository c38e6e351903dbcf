#pragma once

#include "engine/Content.h"
#include "engine/Registry.h"
#include "engine/headless/HeadlessEngine.h"

#include <string>

// The game's own content with every behaviour class registered; throws on any content fault.
struct GameContent {
    engine::Registry registry;
    engine::Content content;

    GameContent();
    const engine::Template& find(const std::string& name) const;
};

// Loads the game scene, waits out the take-off and holds the finger down with the helicopter
// at full power, so that it fires steadily from the next frame on.
void startFiringAtFullPower(engine::HeadlessEngine& headless);
