/*
 * Registers the audio manager's two clip lists by name; the class's friend declaration gives
 * access to these private fields.
 */
#include "sound/RegisterSound.h"

#include "engine/Registry.h"
#include "sound/AudioManager.h"

namespace game {

void registerSound(engine::Registry& registry) {
    registry.add<AudioManager>("AudioManager")
        .field("_soundEffectAudioClips", &AudioManager::_soundEffectAudioClips)
        .field("_bgmAudioClips", &AudioManager::_bgmAudioClips);
}

} // namespace game
