#pragma once

#include "session/GameManager.h"
#include "waves/VehicleWave.h"

#include <vector>

namespace game {

// A wave of ground vehicles. Each vehicle's template is drawn afresh from the list by a level
// that grows with the medals of the current game, or stands high on Hard: the higher the
// level, the further up the list the draw reaches, and past its end the lowest entries drop out.
class GroundEnemyManager : public VehicleWave {
  public:
    enum class GroundEnemyType : std::int32_t {
        GroundEnemy1_1 = 0,
        GroundEnemy1_2,
        GroundEnemy1_3,
        GroundEnemy1_4,
        GroundEnemy2_1,
        GroundEnemy2_2,
        GroundEnemy2_3,
        GroundEnemy2_4,
        GroundEnemy3_1,
        GroundEnemy3_2,
        GroundEnemy3_3,
        GroundEnemy3_4,
        GroundEnemy4_1,
        GroundEnemy4_2,
        GroundEnemy4_3,
        GroundEnemy4_4,
        GroundEnemy5,
    };
    static constexpr int HardLevel = 23;
    static constexpr int MedalsPerLevel = 5;
    // The entries a draw may give, both ends included.
    struct DrawRange {
        int low;
        int high;
        bool operator==(const DrawRange&) const = default;
    };

    static int DrawLevel(GameManager::GameDifficulty difficulty, int bonusCount);
    static DrawRange DrawRangeFor(int level, int prefabCount);

    GroundEnemyManager();

  protected:
    const engine::Template* NextPrefab() override;

  private:
    friend void registerWaves(engine::Registry& registry);

    std::vector<const engine::Template*> _groundEnemyPrefabs;
};

} // namespace game
