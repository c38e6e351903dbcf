#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

#include <initializer_list>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

// The flash of a non-fatal hit: the unit's sprites turn pure green for a tenth of a second,
// then white again. A hit while one flash runs does not start or extend another.
class DamageFlash {
  public:
    // The sprites the flash tints; absent ones are skipped.
    void SetSprites(std::initializer_list<engine::Sprite*> sprites);
    bool IsRunning() const { return _isSetDamageColor; }
    // Started by the unit it belongs to, so that it ends with the unit.
    engine::Sequence SetDamageColorCoroutine();

  private:
    void Tint(engine::Rgba color);

    std::vector<engine::Ref<engine::Sprite>> _sprites;
    bool _isSetDamageColor = false;
};

} // namespace game
