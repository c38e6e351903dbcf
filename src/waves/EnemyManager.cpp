#include "waves/EnemyManager.h"

#include "enemies/EnemyController.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "player/PlayerController.h"
#include "waves/AirWaveRecord.h"

namespace game {

const std::vector<std::string>& EnemyManager::EnemyTypeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int i = 1; i <= EnemyTypeCount; ++i) {
            all.push_back("Enemy" + std::to_string(i));
        }
        return all;
    }();
    return names;
}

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

int EnemyManager::AppearanceCount() const {
    return _wave ? _wave->AppearanceCount() : 0;
}

int EnemyManager::DestroyedCount() const {
    return _wave ? _wave->DestroyedCount() : 0;
}

void EnemyManager::onCreated() {
    const auto index = static_cast<std::size_t>(_enemyType);
    _wave = std::make_shared<AirWaveRecord>(scene(), _itemPrefab, EnemyTypeNames().at(index));
}

void EnemyManager::onUpdate() {
    if (_isRunning) {
        return;
    }
    if (!_camera) {
        _camera = engine::Camera::main(scene());
    }
    const engine::Camera* camera = _camera.get();
    if (camera == nullptr) {
        return;
    }
    engine::GameObject& self = gameObject();
    if (self.position().y - camera->gameObject().position().y >= GameManager::AppearanceBorderY) {
        return;
    }
    _isRunning = true;
    if (GameManager* session = GameManager::Instance()) {
        self.setParent(session->SkyArea(), true);
    }
    startSequence(ShowEnemyCoroutine());
}

void EnemyManager::DestroyedAction(engine::Vec3 destroyedPosition) {
    _wave->UnitDestroyed(destroyedPosition);
}

engine::Sequence EnemyManager::ShowEnemyCoroutine() {
    const GameManager* session = GameManager::Instance();
    const PlayerController* player = session != nullptr ? session->GetPlayerController() : nullptr;
    const int count = WaveSize(_enemyCount, GameManager::Difficulty(),
                               player != nullptr ? player->PowerUpLevel() : 0);
    _wave->SetAppearanceCount(count);
    for (int i = 0; i < count; ++i) {
        Release();
        if (i < count - 1) {
            co_await engine::WaitSeconds{_interval};
        }
    }
    scene().destroy(gameObject());
}

engine::Vec3 EnemyManager::ShowPositionNow() {
    const engine::Vec3 here = gameObject().position();
    engine::Random& random = engine().random();
    switch (_showPosition) {
    case ShowPosition::Random:
        return {random.range(-RandomHalfWidth, RandomHalfWidth), here.y, 0};
    case ShowPosition::Left:
        return {-GameManager::AppearanceBorderX, here.y - random.range(SideDropMin, SideDropMax),
                0};
    case ShowPosition::Right:
        return {GameManager::AppearanceBorderX, here.y - random.range(SideDropMin, SideDropMax), 0};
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
    GameManager* session = GameManager::Instance();
    engine::GameObject& unit = scene().instantiate(
        *prefab, position, 0, session != nullptr ? session->SkyArea() : nullptr);
    if (auto* enemy = unit.getComponent<EnemyController>()) {
        enemy->SetDestroyedAction([wave = _wave](engine::Vec3 destroyedPosition) {
            wave->UnitDestroyed(destroyedPosition);
        });
    }
    engine().events().emit("spawn", {{"kind", "enemy"},
                                     {"type", EnemyTypeNames()[index]},
                                     {"x", position.x},
                                     {"y", position.y}});
}

} // namespace game
