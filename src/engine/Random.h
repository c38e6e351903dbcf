#pragma once

#include <cstdint>

namespace engine {

// The one source of randomness: seeded, the same numbers on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    // A float in [min, max], both ends included.
    float range(float min, float max);
    // An int in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    std::uint32_t next();
    // Where the sequence stands: two generators with equal states give the same numbers.
    std::uint64_t state() const { return state_; }

  private:
    std::uint64_t state_ = 0;
};

} // namespace engine
