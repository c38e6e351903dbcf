#pragma once

#include <cstdint>

namespace engine {

struct SoundClip;

// What the sound channels play through: SDL_mixer in the window, a recorder when headless.
class AudioDevice {
  public:
    using Voice = std::uint32_t; // 0: no voice

    virtual ~AudioDevice() = default;
    virtual Voice play(const SoundClip& clip, float volume, bool loop) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual bool playing(Voice voice) const = 0;
    // Pauses and resumes everything, for when the application loses focus.
    virtual void setPaused(bool paused) = 0;
};

} // namespace engine
