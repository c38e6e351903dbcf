#pragma once

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/GameBehaviours.h"
#include "session/GameManager.h"
#include "sound/AudioManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace air {

// The game's registry and content, loaded once for a test program.
struct AirContent {
    engine::Registry registry;
    engine::Content content;

    static const AirContent& get() {
        static const AirContent loaded = [] {
            AirContent c;
            engine::registerEngineBehaviours(c.registry);
            game::registerGameBehaviours(c.registry);
            const auto faults =
                engine::loadContent(SKYROTOR_SOURCE_DIR "/content", c.registry, c.content);
            EXPECT_TRUE(faults.empty()) << faults.front();
            return c;
        }();
        return loaded;
    }

  private:
    AirContent() = default;
};

// A bare game scene on the fixed clock: the main camera at the origin, a session with its sky
// area, a sound manager (whose effects are "sound" events), and the helicopter as a plain top-level
// object tagged "Player", so that its world position is exactly what a test puts there.
class AirFixture : public ::testing::Test {
  protected:
    AirFixture()
        : headless_(std::make_unique<engine::HeadlessEngine>(AirContent::get().content,
                                                             AirContent::get().registry)),
          scene_(headless_->engine().startEmptyScene("AirTest")) {
        // The difficulty outlives scenes; every test starts on Normal whatever ran before.
        game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Normal);
        camera_ = &scene_.createObject("MainCamera");
        camera_->setTag("MainCamera");
        camera_->addComponent<engine::Camera>();
        player_ = &scene_.createObject("Player");
        player_->setTag("Player");
        player_->addComponent<engine::CircleCollider>().radius = 0.3125f;
        scene_.createObject("GameManager").addComponent<game::GameManager>();
        scene_.createObject("AudioManager").addComponent<game::AudioManager>();
        headless_->engine().events().setRecording(true);
    }

    engine::Engine& engine() { return headless_->engine(); }
    engine::HeadlessEngine& headless() { return *headless_; }
    engine::Scene& scene() { return scene_; }
    engine::GameObject& player() { return *player_; }
    engine::GameObject& camera() { return *camera_; }
    game::GameManager& session() { return *game::GameManager::Instance(); }
    engine::GameObject& skyArea() { return *session().SkyArea(); }

    const engine::Template& prefab(const std::string& name) {
        const engine::Template* t = AirContent::get().content.findTemplate(name);
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    // A copy of a content template whose root behaviours take these fields, as a stage map's
    // custom properties would set them; it lives as long as the test.
    const engine::Template& templateWith(const std::string& name, const nlohmann::json& fields) {
        auto copy = std::make_unique<engine::Template>(prefab(name));
        std::vector<std::string> errors;
        std::vector<engine::PathCheck> checks;
        engine::LoadContext ctx{AirContent::get().content, AirContent::get().registry, errors,
                                checks, "test"};
        for (const auto& [field, value] : fields.items()) {
            bool landed = false;
            for (engine::ComponentDescription& component : copy->root.components) {
                const auto found = component.type->fields.find(field);
                if (found != component.type->fields.end()) {
                    component.fields.push_back(found->second.decode(value, ctx));
                    landed = true;
                }
            }
            EXPECT_TRUE(landed) << name << " has no field " << field;
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
        templates_.push_back(std::move(copy));
        return *templates_.back();
    }
    // A content template placed under the sky area at a position on the screen.
    engine::GameObject& spawnInSky(const std::string& name, engine::Vec3 position) {
        return scene_.instantiate(prefab(name), position, 0, &skyArea());
    }
    // A player shot touching whatever is at the position from the next contact step on.
    engine::GameObject& shotAt(engine::Vec3 position) {
        engine::GameObject& shot = scene_.createObject("Shot");
        shot.setTag("Shot");
        shot.setPosition(position);
        auto& collider = shot.addComponent<engine::CircleCollider>();
        collider.radius = 0.1f;
        collider.setLayers("Shot", {"Shot", "Player", "Item"});
        return shot;
    }
    // The direct children of an object, in order.
    static std::vector<engine::GameObject*> children(const engine::GameObject& parent) {
        std::vector<engine::GameObject*> found;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            found.push_back(&parent.child(i));
        }
        return found;
    }
    // The recorded events of a name, oldest first.
    std::vector<nlohmann::json> events(const std::string& name) {
        return engine().events().recorded(name);
    }
    std::size_t count(const std::string& name) { return events(name).size(); }

  private:
    std::unique_ptr<engine::HeadlessEngine> headless_;
    engine::Scene& scene_;
    engine::GameObject* camera_ = nullptr;
    engine::GameObject* player_ = nullptr;
    std::vector<std::unique_ptr<engine::Template>> templates_;
};

} // namespace air
