/*
 * Chooses each ground vehicle's template in three steps: a level from difficulty or medals, a
 * range of list entries from the level, and a random entry within it.
 */
#include "waves/GroundEnemyManager.h"

#include "engine/Engine.h"

#include <algorithm>

namespace game {

GroundEnemyManager::GroundEnemyManager() : VehicleWave("vehicle", "GroundEnemy") {}

int GroundEnemyManager::DrawLevel(GameManager::GameDifficulty difficulty, int bonusCount) {
    if (difficulty == GameManager::GameDifficulty::Hard) {
        return HardLevel;
    }
    // Whole levels only: 14 medals give level 2.
    return bonusCount / MedalsPerLevel;
}

// With 17 templates the last index is 16: level 2 gives 0 to 2, level 16 gives 0 to 16, and level
// 23 gives 7 to 16. The low end stops at half the count, here 8.
GroundEnemyManager::DrawRange GroundEnemyManager::DrawRangeFor(int level, int prefabCount) {
    const int last = prefabCount - 1;
    if (level < last) {
        return {0, level};
    }
    return {std::min(level - last, prefabCount / 2), last};
}

const engine::Template* GroundEnemyManager::NextPrefab() {
    if (_groundEnemyPrefabs.empty()) {
        return nullptr;
    }
    const GameManager* session = GameManager::Instance();
    const int level =
        DrawLevel(GameManager::Difficulty(), session != nullptr ? session->BonusCount() : 0);
    const DrawRange range = DrawRangeFor(level, static_cast<int>(_groundEnemyPrefabs.size()));
    // The added one lets the high entry itself be drawn.
    const int index = engine().random().range(range.low, range.high + 1);
    return _groundEnemyPrefabs[static_cast<std::size_t>(index)];
}

} // namespace game
