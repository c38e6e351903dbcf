#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "playfield/Spawner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Registry;
struct Template;
} // namespace engine

namespace game {

// A boss placed in a stage: waits until the camera comes near, then rides the sky area, brings
// its boss on above the view and halts the scroll when the camera reaches the stop height.
// When the boss is destroyed it scatters five medals round the wreck, lets the scroll run
// again and removes itself.
class BossManager : public playfield::Spawner {
  public:
    enum class BossType : std::int32_t {
        Boss1 = 0,
        GroundBoss1 = 1,
        Boss2 = 2,
        GroundBoss2 = 3,
        Boss3 = 4,
        GroundBoss3 = 5,
        Boss4 = 6,
        GroundBoss4 = 7,
    };

    // The boss is created this far above the spawner, on the centre line.
    static constexpr float ShowOffsetY = 3;
    static constexpr int BonusCount = 5;
    static constexpr float BonusRadius = 3;

    // "Boss1", "GroundBoss1", ... "GroundBoss4", in value order: the names content and events
    // give the types.
    static const std::vector<std::string>& BossTypeNames();

    bool IsRunning() const { return _isRunning; }
    bool IsScrollStop() const { return _isScrollStop; }

    // False when the content gives no boss for the type; the spawner then goes without
    // stopping the scroll, which no boss would ever resume.
    bool ShowBoss();
    void DestroyedAction(engine::Vec3 destroyedPosition);

    void onUpdate() override;

  private:
    friend void registerWaves(engine::Registry& registry);

    std::vector<const engine::Template*> _bossPrefabs;
    BossType _bossType = BossType::Boss1;
    float _scrollStopPositionY = 0;
    const engine::Template* _bonusPrefab = nullptr;
    bool _isRunning = false;
    bool _isScrollStop = false;
};

} // namespace game
