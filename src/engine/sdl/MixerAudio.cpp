#include "engine/sdl/MixerAudio.h"

#include "engine/Content.h"

#include <SDL.h>
#include <iostream>

namespace engine {

namespace {
constexpr AudioDevice::Voice ChannelBits = 8;

int mixerVolume(float volume) {
    const float clamped = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    return static_cast<int>(clamped * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

MixerAudio::MixerAudio() : generation_(Channels, 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "no sound: " << SDL_GetError() << '\n';
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0 &&
        Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "no sound: " << Mix_GetError() << '\n';
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(Channels);
    Mix_ReserveChannels(MusicChannels);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const std::string& path) {
    auto [it, inserted] = chunks_.try_emplace(path, nullptr);
    if (inserted) {
        it->second = Mix_LoadWAV(path.c_str());
        if (it->second == nullptr) {
            std::cerr << path << ": cannot load the sound: " << Mix_GetError() << '\n';
        }
    }
    return it->second;
}

int MixerAudio::musicChannel() {
    for (int channel = 0; channel < MusicChannels; ++channel) {
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    const int channel = oldestMusic_;
    oldestMusic_ = (oldestMusic_ + 1) % MusicChannels;
    return channel;
}

AudioDevice::Voice MixerAudio::play(const SoundClip& clip, float volume, bool loop, Lane lane) {
    if (!open_) {
        return 0;
    }
    Mix_Chunk* chunk = chunkFor(clip.path);
    if (chunk == nullptr) {
        return 0;
    }
    // Reserved channels are never picked for -1, so effects cannot take the music's.
    const int channel =
        Mix_PlayChannel(lane == Lane::Music ? musicChannel() : -1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) {
        return 0;
    }
    Mix_Volume(channel, mixerVolume(volume));
    const Voice generation = ++generation_[channel];
    return (generation << ChannelBits) | static_cast<Voice>(channel + 1);
}

int MixerAudio::channelOf(Voice voice) const {
    const int channel = static_cast<int>(voice & ((1u << ChannelBits) - 1)) - 1;
    if (!open_ || channel < 0 || channel >= Channels ||
        generation_[channel] != voice >> ChannelBits) {
        return -1;
    }
    return channel;
}

void MixerAudio::stop(Voice voice) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudio::setVolume(Voice voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

bool MixerAudio::playing(Voice voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::setPaused(bool paused) {
    if (!open_) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

} // namespace engine
