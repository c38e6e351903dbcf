#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace replay {

// What a replay's state checks compare: the random numbers' state, the score, and every
// object's name, active flag, position and rotation, depth first. Two runs that agree on it
// frame after frame are playing the same game.
std::uint64_t gameStateHash(engine::Engine& engine);

} // namespace replay
