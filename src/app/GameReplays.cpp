#include "app/GameReplays.h"

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "replay/ReplayFile.h"

#include <iostream>

namespace app {

GameReplays::GameReplays(engine::Engine& engine, ReplayFit fit,
                         std::vector<std::filesystem::path> files, std::function<bool()> skip)
    : engine_(&engine), fit_(std::move(fit)), files_(std::move(files)), skip_(std::move(skip)),
      recorder_(engine) {
    engine.setSceneTap([this](const std::string& name) { sceneStarting(name); });
}

GameReplays::~GameReplays() {
    if (engine_->replayKeeper() == this) {
        engine_->setReplayKeeper(nullptr);
    }
    engine_->setSceneTap(nullptr);
    save();
}

void GameReplays::offerToPlayer(Deliver deliver) {
    deliver_ = std::move(deliver);
    engine_->setReplayKeeper(this);
}

bool GameReplays::hasReplay() const {
    if (!deliver_ || skip_()) {
        return false;
    }
    if (recorder_.current() != nullptr) {
        return !recorder_.current()->frames.empty();
    }
    std::error_code error;
    return !files_.empty() && std::filesystem::is_regular_file(files_.front(), error);
}

bool GameReplays::saveReplay() {
    if (!hasReplay()) {
        return false;
    }
    if (const replay::Replay* game = recorder_.current()) {
        return deliver_(replay::encodeReplay(*game));
    }
    std::string error;
    const std::optional<replay::Replay> last = loadReplay(files_.front(), fit_, error);
    if (!last) {
        std::cerr << engine::escapedLine(error) << '\n';
        return false;
    }
    return deliver_(replay::encodeReplay(*last));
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
    if (!game || game->frames.empty()) {
        return;
    }
    for (const auto& file : files_) {
        if (std::string error; !app::saveReplay(file, *game, error)) {
            std::cerr << engine::escapedLine(error) << '\n';
        }
    }
    if (saved_) {
        saved_();
    }
}

} // namespace app
