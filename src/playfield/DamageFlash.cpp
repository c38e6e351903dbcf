/*
 * Counts hits on a unit and tints its sprites while it survives them. TakeHit lowers the caller's
 * life counter and starts the colour sequence on the unit, which tints, waits and restores; one
 * flag keeps two sequences from overlapping. SetSprites must come first, or there is nothing to
 * tint.
 */
#include "playfield/DamageFlash.h"

#include "engine/Behaviour.h"
#include "engine/Sprite.h"

namespace game {

namespace {
constexpr engine::Rgba DamageColor{0, 1, 0, 1};
constexpr engine::Rgba NormalColor{1, 1, 1, 1};
constexpr float DamageColorSeconds = 0.1f;
} // namespace

namespace {
// Replaces the earlier list and drops null entries, so a unit may pass sprites it lacks.
template <class List, class Sprites> void keepPresent(List& kept, const Sprites& sprites) {
    kept.clear();
    kept.reserve(sprites.size());
    for (engine::Sprite* sprite : sprites) {
        if (sprite != nullptr) {
            kept.emplace_back(sprite);
        }
    }
}
} // namespace

void DamageFlash::SetSprites(std::initializer_list<engine::Sprite*> sprites) {
    keepPresent(_sprites, sprites);
}

void DamageFlash::SetSprites(const std::vector<engine::Sprite*>& sprites) {
    keepPresent(_sprites, sprites);
}

engine::Sequence DamageFlash::SetDamageColorCoroutine() {
    if (_isSetDamageColor) {
        co_return;
    }
    _isSetDamageColor = true;
    Tint(DamageColor);
    co_await engine::WaitSeconds{DamageColorSeconds};
    Tint(NormalColor);
    _isSetDamageColor = false;
}

bool DamageFlash::TakeHit(engine::Behaviour& unit, int& life) {
    --life;
    // A life of 2 drops to 1 and flashes; a life of 1 drops to 0 and returns true without a flash,
    // leaving the destruction to the caller.
    if (life > 0) {
        unit.startSequence(SetDamageColorCoroutine());
        return false;
    }
    return true;
}

void DamageFlash::Tint(engine::Rgba color) {
    for (const engine::Ref<engine::Sprite>& ref : _sprites) {
        // References are resolved at each tint, since a sprite may go during the wait. The whole
        // colour is replaced, alpha included.
        if (engine::Sprite* sprite = ref.get()) {
            sprite->color = color;
        }
    }
}

} // namespace game
