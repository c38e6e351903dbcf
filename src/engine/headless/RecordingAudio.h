#pragma once

#include "engine/AudioDevice.h"
#include "engine/Clock.h"

#include <map>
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
        double endsAt;
        float volume;
        bool loop;
    };
    const Clock* clock_ = nullptr;
    std::vector<Played> played_;
    std::map<Voice, Sounding> voices_;
    Voice next_ = 1;
    bool paused_ = false;
    bool recording_ = true;
};

} // namespace engine
