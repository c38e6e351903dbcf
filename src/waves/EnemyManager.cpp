/*
 * Releases an air wave unit by unit once its spawner has appeared. onCreated makes the wave
 * record, onUpdate starts the release sequence once, and the sequence fixes the wave's size,
 * creates the units at intervals and then destroys the spawner. The record is shared with the
 * units through a shared_ptr, so it does not depend on the spawner's lifetime.
 */
#include "waves/EnemyManager.h"

#include "enemies/EnemyController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "player/PlayerController.h"
#include "playfield/Borders.h"
#include "playfield/Session.h"
#include "playfield/WaveRecord.h"

#include <array>

namespace game {

namespace {

constexpr std::array EnemyNames{"Enemy1",  "Enemy2",  "Enemy3",  "Enemy4", "Enemy5",
                                "Enemy6",  "Enemy7",  "Enemy8",  "Enemy9", "Enemy10",
                                "Enemy11", "Enemy12", "Enemy13", "Enemy14"};
// The array's length comes from the names listed, so leaving one out or adding one too many breaks
// the build.
static_assert(EnemyNames.size() == static_cast<std::size_t>(EnemyManager::EnemyType::Enemy14) + 1,
              "a name for every air type");

} // namespace

const std::vector<std::string>& EnemyManager::EnemyTypeNames() {
    static const std::vector<std::string> names(EnemyNames.begin(), EnemyNames.end());
    return names;
}

// Waves of one or two keep their size, so Easy's cut of two never empties a wave: 3 on Easy at
// power level 0 gives 1. A wave of 5 on Hard at power level 3 gives 5 + 2 + 1 = 8, as the halving
// rounds down.
int EnemyManager::WaveSize(int enemyCount, GameManager::GameDifficulty difficulty,
                           int powerUpLevel) {
    if (enemyCount <= 2) {
        return enemyCount;
    }
    int size = enemyCount;
    if (difficulty == GameManager::GameDifficulty::Easy) {
        size -= 2;
    } else if (difficulty == GameManager::GameDifficulty::Hard) {
        size += 2;
    }
    return size + powerUpLevel / 2;
}

EnemyManager::EnemyManager() = default;
EnemyManager::~EnemyManager() = default;

// Zero until onCreated has made the record, and the sequence sets the real count only when it
// starts.
int EnemyManager::AppearanceCount() const {
    return _wave ? _wave->AppearanceCount() : 0;
}

int EnemyManager::DestroyedCount() const {
    return _wave ? _wave->DestroyedCount() : 0;
}

void EnemyManager::onCreated() {
    const auto index = static_cast<std::size_t>(_enemyType);
    // The at call throws for a type outside the name table, so such a value stops here and not at
    // the unchecked lookup in Release.
    _wave = std::make_shared<WaveRecord>(scene(), _itemPrefab, EnemyTypeNames().at(index));
}

void EnemyManager::onUpdate() {
    if (_isRunning) {
        return;
    }
    engine::GameObject& self = gameObject();
    if (!playfield::hasAppeared(self)) {
        return;
    }
    // Set before the sequence starts, so later updates cannot start a second one.
    _isRunning = true;
    if (engine::GameObject* skyArea = playfield::skyArea()) {
        self.setParent(skyArea, true);
    }
    startSequence(ShowEnemyCoroutine());
}

void EnemyManager::DestroyedAction(engine::Vec3 destroyedPosition) {
    _wave->UnitDestroyed(destroyedPosition);
}

engine::Sequence EnemyManager::ShowEnemyCoroutine() {
    const PlayerController* player = playfield::playerController();
    // Difficulty and power level are read once, so changes during the wave do not alter its size.
    // A missing player counts as power level 0.
    const int count = WaveSize(_enemyCount, GameManager::Difficulty(),
                               player != nullptr ? player->PowerUpLevel() : 0);
    // Recorded before the first unit exists, so the full total is known before one can be
    // destroyed.
    _wave->SetAppearanceCount(count);
    for (int i = 0; i < count; ++i) {
        Release();
        // There is no wait after the last unit: three units at an interval of 0.5 come out at 0,
        // 0.5 and 1 second, and the spawner goes at once.
        if (i < count - 1) {
            co_await engine::WaitSeconds{_interval};
        }
    }
    scene().destroy(gameObject());
}

// Worked out afresh for each unit from where the spawner is now. Side entries start at the left or
// right border, 3 to 6 below the spawner: at height 20, between 14 and 17.
engine::Vec3 EnemyManager::ShowPositionNow() {
    const engine::Vec3 here = gameObject().position();
    engine::Random& random = engine().random();
    switch (_showPosition) {
    case ShowPosition::Random:
        return {random.range(-RandomHalfWidth, RandomHalfWidth), here.y, 0};
    case ShowPosition::Left:
        return {-playfield::AppearanceBorderX, here.y - random.range(SideDropMin, SideDropMax), 0};
    case ShowPosition::Right:
        return {playfield::AppearanceBorderX, here.y - random.range(SideDropMin, SideDropMax), 0};
    case ShowPosition::Point:
        break;
    }
    return here;
}

void EnemyManager::Release() {
    const auto index = static_cast<std::size_t>(_enemyType);
    const engine::Template* prefab = index < _enemyPrefabs.size() ? _enemyPrefabs[index] : nullptr;
    if (prefab == nullptr) {
        return;
    }
    const engine::Vec3 position = ShowPositionNow();
    engine::GameObject& unit = scene().instantiate(*prefab, position, 0, playfield::skyArea());
    if (auto* enemy = unit.getComponent<EnemyController>()) {
        // The spawner is destroyed after the last release, so units still flying need the record
        // itself and not a way back to the spawner.
        enemy->SetWave(_wave);
    }
    engine().events().emit("spawn", {{"kind", "enemy"},
                                     {"type", EnemyTypeNames()[index]},
                                     {"x", position.x},
                                     {"y", position.y}});
}

} // namespace game
