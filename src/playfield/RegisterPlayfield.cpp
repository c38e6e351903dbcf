/*
 * Registers the playfield's visual behaviours with their tunable fields and the limits on the
 * numeric ones. The fields are private: each of the three classes names this function a friend, so
 * its name and signature must match those declarations.
 */
#include "playfield/RegisterPlayfield.h"

#include "engine/Registry.h"
#include "engine/Sprite.h"
#include "playfield/BlastShake.h"
#include "playfield/PlayfieldEffects.h"
#include "playfield/RisingPoints.h"

namespace game {

void registerPlayfield(engine::Registry& registry) {
    registry.add<PlayfieldEffects>("PlayfieldEffects")
        .field("_pointsPrefab", &PlayfieldEffects::_pointsPrefab)
        .field("_flashSprite", &PlayfieldEffects::_flashSprite);
    // Zero seconds or pixels gives no shake, and zero alpha or flash seconds no flash, because a
    // fading peak refuses such starts.
    registry.add<BlastShake>("BlastShake")
        .field("_seconds", &BlastShake::_seconds, engine::inRange(0, 10))
        .field("_pixels", &BlastShake::_pixels, engine::inRange(0, 32))
        .field("_flash", &BlastShake::_flash, engine::inRange(0, 1))
        .field("_flashSeconds", &BlastShake::_flashSeconds, engine::inRange(0, 10));
    // The digit value is the index into _digits, so the frames must be listed from 0 to 9.
    registry.add<RisingPoints>("RisingPoints")
        .field("_digits", &RisingPoints::_digits)
        .field("_spacing", &RisingPoints::_spacing, engine::inRange(0, 64))
        .field("_riseSpeed", &RisingPoints::_riseSpeed, engine::inRange(0, 100))
        .field("_seconds", &RisingPoints::_seconds, engine::above(0, 60));
}

} // namespace game
