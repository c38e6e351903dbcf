/*
 * Fills the sky around the player with enemy bullets and air enemies at random places for the
 * benchmarks: the constructor looks the templates up once and sizes empty slots, and refill
 * instantiates only into slots whose reference reads null.
 */
#include "AirCrowd.h"

#include "engine/GameObject.h"
#include "session/GameManager.h"
#include "weapons/BulletController.h"

#include <string>

namespace {
constexpr int EnemyTypes = 14;
} // namespace

AirCrowd::AirCrowd(const GameContent& content, engine::Engine& engine) : engine_(&engine) {
    bullet_ = &content.find("EnemyBullet");
    for (int i = 1; i <= EnemyTypes; ++i) {
        enemyTypes_.push_back(&content.find("Enemy" + std::to_string(i)));
    }
    bullets_.resize(EnemyBullets);
    enemies_.resize(AirEnemies);
}

void AirCrowd::refill() {
    engine::Scene& scene = *engine_->scene();
    engine::GameObject* sky = game::GameManager::Instance()->SkyArea();
    auto& random = engine_->random();
    for (auto& bullet : bullets_) {
        if (bullet.get() == nullptr) {
            engine::GameObject& b = scene.instantiate(*bullet_, sky);
            b.setLocalPosition({random.range(-3.9f, 3.9f), random.range(-7.0f, 7.0f), 0});
            b.getComponent<game::BulletController>()->SetDegree(random.range(0.0f, 360.0f));
            bullet = &b;
        }
    }
    // The slot index picks the type, so a replacement is of the same type as the enemy lost: with
    // 60 slots and 14 types, slot 14 is Enemy1 again, and Enemy1 to Enemy4 get five slots, the
    // others four.
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        if (enemies_[i].get() == nullptr) {
            engine::GameObject& e = scene.instantiate(*enemyTypes_[i % enemyTypes_.size()], sky);
            e.setLocalPosition({random.range(-3.5f, 3.5f), random.range(0.0f, 6.0f), 0});
            enemies_[i] = &e;
        }
    }
}
