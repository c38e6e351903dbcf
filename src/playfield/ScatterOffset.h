#pragma once

#include "engine/Math.h"

namespace engine {
class Random;
}

namespace game::playfield {

// A random point within radius of the origin, on the screen's plane: a uniform angle in
// [0, 360] degrees, then a uniform distance in [0, radius]. Fires, blasts and medals scatter
// around a boss this way.
engine::Vec3 scatterOffset(engine::Random& random, float radius);

} // namespace game::playfield
