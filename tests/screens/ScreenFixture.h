#pragma once

#include "GameSceneFixture.h"
#include "ads/AdMobManager.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// One of the application's scenes from the real content on the headless engine's fixed clock,
// with its events recorded.
class ScreenTest : public ::testing::Test {
  protected:
    static constexpr float Frame = engine::HeadlessEngine::DefaultStep;

    void SetUp() override {
        const LoadedContent& loaded = LoadedContent::get();
        ASSERT_TRUE(loaded.faults.empty()) << loaded.faults.front();
        GameManager::SetDifficulty(GameManager::GameDifficulty::Normal);
        headless = std::make_unique<engine::HeadlessEngine>(loaded.content, loaded.registry);
        engine().events().setRecording(true);
    }

    // The banner manager outlives engines; the banner of this one goes with it.
    void TearDown() override {
        AdMobManager::Instance()->DestroyBanner(engine());
        headless.reset();
    }

    // A fresh engine for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    void open(const std::string& scene) { engine().loadSceneNow(scene); }

    engine::Engine& engine() { return headless->engine(); }
    engine::Scene& scene() { return *engine().scene(); }
    std::string sceneName() { return scene().name(); }
    std::uint64_t frame() { return engine().clock().frame(); }

    // Presses a button by name between frames, as a scripted click does.
    void click(const std::string& name) {
        ASSERT_TRUE(engine().ui().clickByName(scene(), name)) << "no button " << name;
    }

    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = scene().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    float fadeAlpha() {
        return object("FadeCanvas/FadePanel").getComponent<engine::Image>()->color.a;
    }

    // Runs frames until the scene named is current; the number of frames it took, or -1.
    int framesUntilScene(const std::string& name, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            headless->frames(1);
            if (sceneName() == name) {
                return i;
            }
        }
        return -1;
    }

    std::vector<nlohmann::json> eventsNamed(const std::string& name) {
        return engine().events().recorded(name);
    }

    // "request Top", "request Bottom" or "destroy" for each banner event, in order.
    std::vector<std::string> bannerActions() {
        std::vector<std::string> actions;
        for (const auto& e : eventsNamed("banner")) {
            const std::string action = e.value("action", "");
            actions.push_back(action == "request" ? action + " " + e.value("position", "")
                                                  : action);
        }
        return actions;
    }

    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> clips;
        for (const auto& played : headless->audio().played()) {
            clips.push_back(played.clip);
        }
        return clips;
    }

    std::unique_ptr<engine::HeadlessEngine> headless;
};

} // namespace game::testing
