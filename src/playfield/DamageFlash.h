#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SmallBlocks.h"

#include <initializer_list>
#include <vector>

namespace engine {
class Behaviour;
class Sprite;
} // namespace engine

namespace game {

// The flash of a non-fatal hit: the unit's sprites turn pure green for a tenth of a second,
// then white again. A hit while one flash runs does not start or extend another.
class DamageFlash {
  public:
    // The sprites the flash tints; absent ones are skipped.
    void SetSprites(std::initializer_list<engine::Sprite*> sprites);
    void SetSprites(const std::vector<engine::Sprite*>& sprites);
    bool IsRunning() const { return _isSetDamageColor; }
    // Started by the unit it belongs to, so that it ends with the unit.
    engine::Sequence SetDamageColorCoroutine();
    // Takes one hit off a unit's life; a unit that survives it flashes. True when no life is left.
    bool TakeHit(engine::Behaviour& unit, int& life);

  private:
    void Tint(engine::Rgba color);

    // Every unit that can be hit has one; its few sprites reuse freed memory.
    std::vector<engine::Ref<engine::Sprite>,
                engine::SmallBlockAllocator<engine::Ref<engine::Sprite>>>
        _sprites;
    bool _isSetDamageColor = false;
};

} // namespace game
