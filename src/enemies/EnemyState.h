#pragma once

#include "engine/SmallBlocks.h"

#include <array>
#include <cstddef>

namespace game {

class EnemyController;

// One small rule of an air enemy's behaviour. Update runs it for one frame on the enemy and
// returns the state for the next frame (itself to stay). States never own their successors:
// the enemy owns all of its states, and links may form cycles.
class EnemyState {
  public:
    EnemyState() = default;
    virtual ~EnemyState() = default;
    // Each unit makes its few states as it is made; they reuse freed memory.
    static void* operator new(std::size_t size) { return engine::SmallBlocks::allocate(size); }
    static void operator delete(void* block, std::size_t size) {
        engine::SmallBlocks::release(block, size);
    }
    EnemyState(const EnemyState&) = delete;
    EnemyState& operator=(const EnemyState&) = delete;

    EnemyState* NextEnemyState() const { return _nextEnemyState; }
    void SetNextEnemyState(EnemyState* next) { _nextEnemyState = next; }
    // The two successors a search state chooses between: [left of the player, otherwise];
    // both null when it has none. Kept in place: every air enemy sets them as it starts.
    using BySide = std::array<EnemyState*, 2>;
    const BySide& NextEnemyStates() const { return _nextEnemyStates; }
    void SetNextEnemyStates(BySide next) { _nextEnemyStates = next; }

    virtual EnemyState* Update(EnemyController& enemyController) = 0;

  private:
    EnemyState* _nextEnemyState = nullptr;
    BySide _nextEnemyStates{};
};

} // namespace game
