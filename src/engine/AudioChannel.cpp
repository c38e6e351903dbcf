/*
 * Plays one main clip, tracked by a voice handle that is 0 when there is none, and any number of
 * overlapping one-shots. Volume and gain are stored apart and multiplied whenever a sound starts
 * or the main voice is adjusted.
 */
#include "engine/AudioChannel.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

void AudioChannel::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) {
        engine().audio().setVolume(voice_, volume_ * gain_);
    }
}

void AudioChannel::setGain(float gain) {
    gain_ = std::clamp(gain, 0.0f, 1.0f);
    // Reapplies the stored volume so that the main voice takes the new gain; one-shots keep their
    // starting level.
    setVolume(volume_);
}

void AudioChannel::play() {
    // Only one handle is kept, so the earlier voice must be stopped before it is overwritten.
    stop();
    if (clip != nullptr) {
        voice_ = engine().audio().play(*clip, volume_ * gain_, loop);
    }
}

void AudioChannel::stop() {
    if (voice_ != 0) {
        engine().audio().stop(voice_);
        voice_ = 0;
    }
}

bool AudioChannel::isPlaying() const {
    return voice_ != 0 && engine().audio().playing(voice_);
}

void AudioChannel::playOneShot(const SoundClip& oneShot, float volumeScale) {
    AudioDevice& audio = engine().audio();
    // Drops ended voices first, so the list does not grow with every shot.
    std::erase_if(oneShots_, [&](AudioDevice::Voice v) { return !audio.playing(v); });
    oneShots_.push_back(
        audio.play(oneShot, volume_ * std::clamp(volumeScale, 0.0f, 1.0f) * gain_, false));
}

void AudioChannel::onDestroyed() {
    stop();
    // stop ends only the main voice.
    for (AudioDevice::Voice v : oneShots_) {
        engine().audio().stop(v);
    }
    oneShots_.clear();
}

} // namespace engine
