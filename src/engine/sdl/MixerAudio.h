#pragma once

#include "engine/AudioDevice.h"

#include <SDL_mixer.h>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Sound through SDL_mixer: a voice is a mixer channel (with a generation, so that a voice
// whose channel was taken by a later sound no longer controls it). The first channels are kept
// for music, which takes a free one or else the one it started longest ago; effects take any
// other free channel and, when all of them sound, the new effect is dropped rather than one
// cut off. When no audio device can be opened the game goes on in silence.
class MixerAudio : public AudioDevice {
  public:
    static constexpr int MusicChannels = 2;
    static constexpr int Channels = 64;

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    Voice play(const SoundClip& clip, float volume, bool loop, Lane lane) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool playing(Voice voice) const override;
    void setPaused(bool paused) override;

  private:
    int musicChannel();
    // The voice's channel while the voice still owns it, else -1.
    int channelOf(Voice voice) const;
    Mix_Chunk* chunkFor(const std::string& path);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Voice> generation_;
    // The music channel started next when both are sounding.
    int oldestMusic_ = 0;
};

} // namespace engine
