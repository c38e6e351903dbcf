#pragma once

#include "GameInFlight.h"
#include "engine/Engine.h"
#include "engine/Handle.h"

#include <vector>

// Keeps the sky full: 1,500 enemy bullets and 60 air enemies of every type; whatever was shot
// down or left the screen is replaced before the next measured frame, so every frame sees the
// same crowd.
class AirCrowd {
  public:
    static constexpr int EnemyBullets = 1500;
    static constexpr int AirEnemies = 60;

    AirCrowd(const GameContent& content, engine::Engine& engine);
    void refill();

  private:
    engine::Engine* engine_;
    const engine::Template* bullet_;
    std::vector<const engine::Template*> enemyTypes_;
    std::vector<engine::Ref<engine::GameObject>> bullets_;
    std::vector<engine::Ref<engine::GameObject>> enemies_;
};
