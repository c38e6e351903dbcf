#pragma once

#include "engine/Camera.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/GameBehaviours.h"
#include "game/LaunchOptions.h"
#include "player/PlayerController.h"
#include "playfield/Spawner.h"
#include "session/GameManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace game::testing {

// The real content, loaded once for the whole test program.
struct LoadedContent {
    engine::Registry registry;
    engine::Content content;
    std::vector<std::string> faults;

    static const LoadedContent& get() {
        static const std::unique_ptr<LoadedContent> loaded = [] {
            auto l = std::make_unique<LoadedContent>();
            engine::registerEngineBehaviours(l->registry);
            registerGameBehaviours(l->registry);
            l->faults =
                engine::loadContent(SKYROTOR_SOURCE_DIR "/content", l->registry, l->content);
            return l;
        }();
        return *loaded;
    }
};

// The game scene on the headless engine's fixed clock, with its events recorded.
class GameSceneTest : public ::testing::Test {
  protected:
    static constexpr float Frame = engine::HeadlessEngine::DefaultStep;

    void SetUp() override {
        const LoadedContent& loaded = LoadedContent::get();
        ASSERT_TRUE(loaded.faults.empty()) << loaded.faults.front();
        LaunchOptions::set(launchOptions());
        GameManager::SetDifficulty(difficulty());
        headless = std::make_unique<engine::HeadlessEngine>(loaded.content, loaded.registry);
        prepareStore(headless->memoryStore());
        (*headless)->events().setRecording(true);
        (*headless)->loadSceneNow("GameScene");
        headless->frames(1);
    }

    void TearDown() override {
        headless.reset();
        LaunchOptions::set({});
    }

    virtual LaunchOptions launchOptions() const { return {}; }
    // Options that start the game at the named stage.
    static LaunchOptions onStage(std::string stage) {
        LaunchOptions options;
        options.stage = std::move(stage);
        return options;
    }
    virtual GameManager::GameDifficulty difficulty() const {
        return GameManager::GameDifficulty::Normal;
    }
    virtual void prepareStore(engine::MemoryStore&) const {}

    engine::Engine& engine() { return headless->engine(); }
    GameManager& session() { return *GameManager::Instance(); }
    PlayerController& player() { return *session().GetPlayerController(); }
    engine::GameObject& camera() { return engine::Camera::main(*engine().scene())->gameObject(); }
    double now() { return engine().clock().time(); }

    // Runs frames until the predicate holds; false after maxSeconds of scaled time.
    template <class Predicate> bool runUntil(Predicate done, double maxSeconds) {
        const double end = now() + maxSeconds;
        while (!done()) {
            if (now() > end) {
                return false;
            }
            headless->frames(1);
        }
        return true;
    }

    std::vector<nlohmann::json> eventsNamed(const std::string& name) {
        return engine().events().recorded(name);
    }

    // Puts the camera just below the stage end, so that a test need not fly the whole area;
    // the stage's spawners are gone as if flown past, so no boss holds the scroll.
    void skipToStageEnd() {
        const engine::Vec3 p = camera().position();
        camera().setPosition({p.x, 289.9f, p.z});
        if (engine::GameObject* stage = session().CurrentStage()) {
            playfield::removeSpawnersBelow(*stage, 290 + GameManager::AppearanceBorderY);
        }
    }

    std::unique_ptr<engine::HeadlessEngine> headless;
};

} // namespace game::testing
