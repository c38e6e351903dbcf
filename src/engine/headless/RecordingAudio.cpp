#include "engine/headless/RecordingAudio.h"

#include "engine/Content.h"

#include <algorithm>

namespace engine {

std::size_t RecordingAudio::placeOf(Voice voice) const {
    const auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                     [](const Sounding& s, Voice v) { return s.voice < v; });
    return it != voices_.end() && it->voice == voice
               ? static_cast<std::size_t>(it - voices_.begin())
               : voices_.size();
}

AudioDevice::Voice RecordingAudio::play(const SoundClip& clip, float volume, bool loop) {
    if (recording_) {
        played_.push_back({clock_->frame(), clip.name, volume, loop});
    }
    // Voices that have ended are forgotten, so that a long run keeps only those sounding.
    const double now = clock_->unscaledTime();
    std::erase_if(voices_, [now](const Sounding& s) { return !s.loop && now >= s.endsAt; });
    const Voice v = next_++;
    voices_.push_back({v, now + static_cast<double>(clip.seconds), volume, loop});
    return v;
}

void RecordingAudio::stop(Voice voice) {
    if (const std::size_t place = placeOf(voice); place < voices_.size()) {
        voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(place));
    }
}

void RecordingAudio::setVolume(Voice voice, float volume) {
    if (const std::size_t place = placeOf(voice); place < voices_.size()) {
        voices_[place].volume = volume;
    }
}

// Sound plays on in real time whatever the time scale, as a mixer's would.
bool RecordingAudio::playing(Voice voice) const {
    const std::size_t place = placeOf(voice);
    return place < voices_.size() &&
           (voices_[place].loop || clock_->unscaledTime() < voices_[place].endsAt);
}

} // namespace engine
