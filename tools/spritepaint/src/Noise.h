#pragma once

#include <cstdint>
#include <string>

namespace spritepaint {

// Reproducible pseudo-random values from integer coordinates (no global state).
inline std::uint32_t hash3(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// A value in [0, 1).
inline double random01(std::uint32_t seed, int x, int y) {
    return static_cast<double>(
               hash3(seed, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)) >> 8) /
           16777216.0;
}

// A seed from a name (FNV-1a), so that each material or edge gets its own stamps.
inline std::uint32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

} // namespace spritepaint
