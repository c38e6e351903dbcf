#pragma once

#include <cstdint>
#include <span>

namespace replay {

// 64-bit FNV-1a: each step is a bijection of the state for a given byte, so any change of a
// single byte, a flipped bit included, changes the result.
class Fnv1a {
  public:
    void add(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t b : bytes) {
            hash_ = (hash_ ^ b) * 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

} // namespace replay
