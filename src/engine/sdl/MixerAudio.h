#pragma once

#include "engine/AudioDevice.h"

#include <SDL_mixer.h>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Sound through SDL_mixer: a voice is a mixer channel (with a generation, so that a voice
// whose channel was taken by a later sound no longer controls it). Music is streamed through
// SDL_mixer's one music stream, a slot after the channels: decoding a whole compressed tune
// when it starts would stall the frame, and no effect can keep it from starting. Effects take
// any free channel of many; when all of them sound, the new effect is dropped rather than one
// cut off. The device opens when open() is called or the first sound plays, whichever comes
// first (a sound server can take a while to answer, which the window's first picture need not
// wait for). When no audio device can be opened the game goes on in silence.
class MixerAudio : public AudioDevice {
  public:
    static constexpr int Channels = 64;

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the device, once; later calls do nothing.
    void open();

    Voice play(const SoundClip& clip, float volume, bool loop) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool playing(Voice voice) const override;
    void setPaused(bool paused) override;

  private:
    static constexpr int MusicSlot = Channels;

    // The voice's channel (or MusicSlot) while the voice still owns it, else -1.
    int channelOf(Voice voice) const;
    Mix_Chunk* chunkFor(const std::string& path);
    Mix_Music* musicFor(const std::string& path);
    int startMusic(const SoundClip& clip, bool loop);
    void setChannelVolume(int channel, float volume);

    bool tried_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
    // The files the tunes stream from, kept as long as the tunes.
    std::map<std::string, std::string> musicBytes_;
    std::vector<Voice> generation_;
};

} // namespace engine
