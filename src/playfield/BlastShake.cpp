/*
 * Hands its four values to the playfield effects once, at its start; without an effects instance
 * it does nothing.
 */
#include "playfield/BlastShake.h"

#include "playfield/PlayfieldEffects.h"

namespace game {

void BlastShake::onStart() {
    if (PlayfieldEffects* effects = PlayfieldEffects::Instance()) {
        effects->Shake(_seconds, _pixels);
        effects->Flash(_flash, _flashSeconds);
    }
}

} // namespace game
