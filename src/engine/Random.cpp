#include "engine/Random.h"

namespace engine {

void Random::reseed(std::uint64_t seed) {
    state_ = seed + 0x9E3779B97F4A7C15ull;
    next();
}

// PCG-style step with an xorshift output: fast, well mixed and fully determined by the seed.
std::uint32_t Random::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::range(float min, float max) {
    // 24 bits spread over [0, 1], both ends reachable.
    const float unit = static_cast<float>(next() >> 8) / static_cast<float>(0xFFFFFF);
    return min + (max - min) * unit;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

} // namespace engine
