#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "playfield/Spawner.h"
#include "session/GameManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Registry;
struct Template;
} // namespace engine

namespace game {

class WaveRecord;

// An air wave placed in a stage: waits until the camera comes near, then rides the sky area and
// releases its units one by one, and removes itself after the last. When the player destroys
// every unit, the last one drops a power-up item.
class EnemyManager : public playfield::Spawner {
  public:
    enum class EnemyType : std::int32_t {
        Enemy1 = 0,
        Enemy2,
        Enemy3,
        Enemy4,
        Enemy5,
        Enemy6,
        Enemy7,
        Enemy8,
        Enemy9,
        Enemy10,
        Enemy11,
        Enemy12,
        Enemy13,
        Enemy14,
    };
    enum class ShowPosition : std::int32_t { Point = 0, Random = 1, Left = 2, Right = 3 };

    static constexpr float RandomHalfWidth = 5;
    static constexpr float SideDropMin = 3;
    static constexpr float SideDropMax = 6;

    // "Enemy1" .. "Enemy14", in value order: the names content and events give the types.
    static const std::vector<std::string>& EnemyTypeNames();
    // Waves of three or more grow with the difficulty and every two power levels.
    static int WaveSize(int enemyCount, GameManager::GameDifficulty difficulty, int powerUpLevel);

    EnemyManager();
    ~EnemyManager() override;

    bool IsRunning() const { return _isRunning; }
    int AppearanceCount() const;
    int DestroyedCount() const;

    void DestroyedAction(engine::Vec3 destroyedPosition);
    engine::Sequence ShowEnemyCoroutine();

    void onCreated() override;
    void onUpdate() override;

  private:
    friend void registerWaves(engine::Registry& registry);

    engine::Vec3 ShowPositionNow();
    void Release();

    std::vector<const engine::Template*> _enemyPrefabs;
    const engine::Template* _itemPrefab = nullptr;
    EnemyType _enemyType = EnemyType::Enemy1;
    int _enemyCount = 0;
    float _interval = 0;
    ShowPosition _showPosition = ShowPosition::Point;
    bool _isRunning = false;
    std::shared_ptr<WaveRecord> _wave;
};

} // namespace game
