#pragma once

#include "engine/AudioDevice.h"
#include "engine/Clock.h"

#include <string>
#include <vector>

namespace engine {

// Audio without a device: remembers what was played, and lets a voice sound for its clip's
// length on the engine's clock, so that "is it still playing" answers as it would with sound.
class RecordingAudio : public AudioDevice {
  public:
    struct Played {
        std::uint64_t frame;
        std::string clip;
        float volume;
        bool loop;
    };

    // Voices are timed on this clock (the engine's, once it exists).
    void setClock(const Clock& clock) { clock_ = &clock; }

    Voice play(const SoundClip& clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool playing(Voice voice) const override;
    void setPaused(bool paused) override { paused_ = paused; }

    const std::vector<Played>& played() const { return played_; }
    // Long runs that never read the history keep none (on by default).
    void setRecording(bool on) { recording_ = on; }
    bool paused() const { return paused_; }

  private:
    struct Sounding {
        Voice voice;
        double endsAt;
        float volume;
        bool loop;
    };
    // Its place in voices_, or voices_.size() when it has ended.
    std::size_t placeOf(Voice voice) const;

    const Clock* clock_ = nullptr;
    std::vector<Played> played_;
    // In the order played, which is the order of their numbers; a vector kept from sound to
    // sound, so that playing one allocates nothing.
    std::vector<Sounding> voices_;
    Voice next_ = 1;
    bool paused_ = false;
    bool recording_ = true;
};

} // namespace engine
