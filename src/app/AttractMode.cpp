#include "app/AttractMode.h"

#include "engine/Engine.h"
#include "screens/SettingManager.h"
#include "session/GameManager.h"

namespace app {

AttractMode::AttractMode(engine::Engine& engine, std::uint64_t seed)
    : engine_(&engine), seed_(seed) {
    engine.input().setSource([this] { return next(); });
}

AttractMode::~AttractMode() {
    engine_->input().setSource(nullptr);
    engine_->setStoreOverride(nullptr);
}

bool AttractMode::anyInput(const engine::Input::Sample& sample) {
    // Held keys and buttons count for as long as they are held, so the one that ended a demo
    // is swallowed until it is let go. A pause from the window losing focus is nobody's input.
    const bool pausePressed =
        sample.pause.has_value() && *sample.pause != engine::Input::Source::Focus;
    return sample.down || sample.back || sample.fire || sample.steer != engine::Vec2{} ||
           sample.focusX != 0 || sample.focusY != 0 || sample.confirm || pausePressed;
}

engine::Input::Sample AttractMode::next() {
    const engine::Input::Sample& real = engine_->input().backendSample();
    const double now = engine_->clock().unscaledTime();
    engine::Scene* scene = engine_->scene();
    if (running_) {
        if (anyInput(real) || now - startedAt_ >= DemoSeconds ||
            (scene != nullptr && scene->name() != "GameScene" && !engine_->pendingScene())) {
            stop();
            return {};
        }
        showLabel();
        return bot_->next();
    }
    if (swallowing_) {
        swallowing_ = anyInput(real);
        return {};
    }
    const bool onTitle = scene != nullptr && scene->name() == "TitleScene";
    if (!onTitle || !onTitleBefore_ || anyInput(real)) {
        // The wait starts again with each input and each visit to the title.
        idleSince_ = now;
    } else if (now - idleSince_ >= IdleSeconds && !engine_->pendingScene()) {
        start();
    }
    onTitleBefore_ = onTitle;
    return real;
}

void AttractMode::start() {
    running_ = true;
    labelShown_ = false;
    startedAt_ = engine_->clock().unscaledTime();
    // The demo shows the player's own high scores and steers as the player set it, on a copy.
    using Difficulty = game::GameManager::GameDifficulty;
    const engine::Store& real = engine_->store();
    store_ = engine::MemoryStore();
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        store_.setInt(game::GameManager::HighScoreKey(d),
                      game::GameManager::StoredHighScore(real, d));
    }
    store_.setFloat(
        game::SettingManager::AdjustKey,
        real.getFloat(game::SettingManager::AdjustKey, game::SettingManager::DefaultAdjust));
    engine_->setStoreOverride(&store_);
    difficultyBefore_ = static_cast<int>(game::GameManager::Difficulty());
    game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Normal);
    bot_.emplace(*engine_, seed_++);
    engine_->events().emit("demo", {{"action", "start"}});
    engine_->loadScene("GameScene");
}

void AttractMode::stop() {
    running_ = false;
    swallowing_ = true;
    onTitleBefore_ = false;
    bot_.reset();
    engine_->setStoreOverride(nullptr);
    game::GameManager::SetDifficulty(
        static_cast<game::GameManager::GameDifficulty>(difficultyBefore_));
    engine_->events().emit("demo", {{"action", "stop"}});
    // A demo ended on its game-over panel leaves the game frozen; the title runs on.
    engine_->clock().setTimeScale(1);
    engine_->loadScene("TitleScene");
}

void AttractMode::showLabel() {
    engine::Scene* scene = engine_->scene();
    if (labelShown_ || scene == nullptr || scene->name() != "GameScene") {
        return;
    }
    labelShown_ = true;
    if (const engine::Template* label = engine_->content().findTemplate(LabelTemplate)) {
        scene->instantiate(*label);
    }
}

} // namespace app
