/*
 * Picks a random offset in polar form; because the distance is uniform, points crowd towards the
 * centre.
 */
#include "playfield/ScatterOffset.h"

#include "engine/PortableMath.h"
#include "engine/Random.h"

#include <cmath>

namespace game::playfield {

engine::Vec3 scatterOffset(engine::Random& random, float radius) {
    // Separate statements fix the order of the draws, angle before distance, which a seeded
    // sequence depends on.
    const float angle = random.range(0.0f, 360.0f) * engine::DegToRad;
    const float distance = random.range(0.0f, radius);
    return {distance * engine::portable::cos(angle), distance * engine::portable::sin(angle), 0};
}

} // namespace game::playfield
