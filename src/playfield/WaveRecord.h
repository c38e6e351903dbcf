#pragma once

#include "engine/Math.h"

#include <string>

namespace engine {
class Scene;
struct Template;
} // namespace engine

namespace game {

// What a wave knows of its units once they are out: how many came and how many the player
// destroyed. The spawner and every unit's destroyed callback share it, so it outlives the
// spawner's object for as long as any unit of the wave lives.
class WaveRecord {
  public:
    WaveRecord(engine::Scene& scene, const engine::Template* itemPrefab, std::string typeName)
        : _scene(&scene), _itemPrefab(itemPrefab), _typeName(std::move(typeName)) {}

    int AppearanceCount() const { return _appearanceCount; }
    void SetAppearanceCount(int count) { _appearanceCount = count; }
    int DestroyedCount() const { return _destroyedCount; }

    // Counts one unit destroyed by the player; the one that completes the wave drops the item
    // where it fell, at the scene's top level.
    void UnitDestroyed(engine::Vec3 destroyedPosition);

  private:
    engine::Scene* _scene;
    const engine::Template* _itemPrefab;
    std::string _typeName;
    int _appearanceCount = 0;
    int _destroyedCount = 0;
};

} // namespace game
