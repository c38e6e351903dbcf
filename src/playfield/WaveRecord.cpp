/*
 * Counts destroyed units; the one that brings the count level with the appearances drops the item
 * and announces the wave cleared, provided there is an item.
 */
#include "playfield/WaveRecord.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace game {

void WaveRecord::UnitDestroyed(engine::Vec3 destroyedPosition) {
    ++_destroyedCount;
    if (_destroyedCount != _appearanceCount || _itemPrefab == nullptr) {
        return;
    }
    _scene->instantiate(*_itemPrefab, destroyedPosition, 0);
    _scene->engine().events().emit("wave", {{"action", "cleared"}, {"type", _typeName}});
}

} // namespace game
