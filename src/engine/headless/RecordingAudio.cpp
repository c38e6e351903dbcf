#include "engine/headless/RecordingAudio.h"

#include "engine/Content.h"

namespace engine {

AudioDevice::Voice RecordingAudio::play(const SoundClip& clip, float volume, bool loop) {
    if (recording_) {
        played_.push_back({clock_->frame(), clip.name, volume, loop});
    }
    // Voices that have ended are forgotten, so that a long run keeps only those sounding.
    const double now = clock_->unscaledTime();
    std::erase_if(voices_,
                  [now](const auto& v) { return !v.second.loop && now >= v.second.endsAt; });
    const Voice v = next_++;
    voices_[v] = {now + static_cast<double>(clip.seconds), volume, loop};
    return v;
}

void RecordingAudio::stop(Voice voice) {
    voices_.erase(voice);
}

void RecordingAudio::setVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

// Sound plays on in real time whatever the time scale, as a mixer's would.
bool RecordingAudio::playing(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.loop || clock_->unscaledTime() < it->second.endsAt);
}

} // namespace engine
