#pragma once

#include "engine/SmallBlocks.h"

#include <cstddef>

namespace game {

class CannonController;

// One rule of a turret's behaviour. Update runs it for one frame on the turret and returns the
// state for the next frame (itself to stay). The turret owns the states it made; the links
// between them are plain pointers and may form a cycle.
class CannonState {
  public:
    CannonState() = default;
    virtual ~CannonState() = default;
    // Each unit makes its few states as it is made; they reuse freed memory.
    static void* operator new(std::size_t size) { return engine::SmallBlocks::allocate(size); }
    static void operator delete(void* block, std::size_t size) {
        engine::SmallBlocks::release(block, size);
    }
    CannonState(const CannonState&) = delete;
    CannonState& operator=(const CannonState&) = delete;

    CannonState* NextCannonState() const { return _nextCannonState; }
    void SetNextCannonState(CannonState* next) { _nextCannonState = next; }

    virtual CannonState* Update(CannonController& cannonController) = 0;

  private:
    CannonState* _nextCannonState = nullptr;
};

} // namespace game
