/*
 * Records games by listening to scene starts: GameScene begins a recording, TitleScene ends and
 * saves it, and the destructor saves one still running. Scenes in between leave the recording
 * going.
 */
#include "app/GameReplays.h"

#include "engine/Engine.h"
#include "engine/EscapedText.h"

#include <iostream>

namespace app {

GameReplays::GameReplays(engine::Engine& engine, ReplayFit fit,
                         std::vector<std::filesystem::path> files, std::function<bool()> skip)
    : engine_(&engine), fit_(std::move(fit)), files_(std::move(files)), skip_(std::move(skip)),
      recorder_(engine) {
    engine.setSceneTap([this](const std::string& name) { sceneStarting(name); });
}

GameReplays::~GameReplays() {
    // The tap captures this, so it is taken off before the object goes away.
    engine_->setSceneTap(nullptr);
    save();
}

void GameReplays::sceneStarting(const std::string& name) {
    if (name == "TitleScene") {
        save();
    } else if (name == "GameScene" && !recorder_.recording() && !skip_()) {
        engine::Random& random = engine_->random();
        const std::uint64_t seed = std::uint64_t{random.next()} << 32 | random.next();
        recorder_.start(replayStart(fit_, seed), name);
    }
}

void GameReplays::save() {
    const auto game = recorder_.stop();
    // The title scene also starts when no game was recorded; returning here leaves the earlier
    // files as they are.
    if (!game || game->frames.empty()) {
        return;
    }
    for (const auto& file : files_) {
        if (std::string error; !saveReplay(file, *game, error)) {
            std::cerr << engine::escapedLine(error) << '\n';
        }
    }
}

} // namespace app
