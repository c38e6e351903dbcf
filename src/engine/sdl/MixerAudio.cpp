/*
 * Starts clips on mixer channels or the music stream and hands out voice numbers that combine the
 * slot with its generation. Playing opens the device if needed, loads the clip through a cache
 * keyed by path, and returns 0 when nothing starts. Later calls turn the voice back into a slot
 * through channelOf, which refuses 0 and voices whose slot has since been reused.
 */
#include "engine/sdl/MixerAudio.h"

#include "engine/Content.h"
#include "engine/EscapedText.h"
#include "engine/sdl/MediaDecoder.h"
#include "engine/sdl/StderrHold.h"

#include <SDL.h>
#include <iostream>

namespace engine {

namespace {
// The low 8 bits of a voice hold the slot plus one, at most 65; the generation sits above them.
constexpr AudioDevice::Voice ChannelBits = 8;

// A file is loaded on first use and kept, a failure too, so it is reported once. The loader
// gets the file's bytes, which stay in bytes (a tune streams from them while it plays).
template <class Loaded, class Load>
Loaded* loadOnce(std::map<std::string, Loaded*>& loaded, std::map<std::string, std::string>& bytes,
                 const std::string& path, Load load, const char* what) {
    auto [it, inserted] = loaded.try_emplace(path, nullptr);
    if (inserted) {
        std::string why;
        if (auto read = mediaBytes(path, why)) {
            // The bytes go into the map before the reader is made, because the reader points at
            // them; map entries stay in place when others are added.
            it->second = load(readerOf(bytes[path] = std::move(*read)));
            why = Mix_GetError();
        }
        if (it->second == nullptr) {
            bytes.erase(path);
            std::cerr << escapedLine(path + ": cannot load the " + what + ": " + why) << '\n';
        }
    }
    return it->second;
}

// Scales 0..1 to the mixer's 0..128, rounded: 0.5 gives 64.
int mixerVolume(float volume) {
    const float clamped = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    return static_cast<int>(clamped * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

// One counter for each effect channel and a last one, at index MusicSlot, for the music.
MixerAudio::MixerAudio() : generation_(Channels + 1, 0) {}

void MixerAudio::open() {
    if (tried_) {
        return;
    }
    // Set before the attempt, so a failed open is not repeated at every sound.
    tried_ = true;
    // What the sound libraries print while they look for a device is shown only when one
    // opens; without one, the game's own line says so.
    StderrHold libraries;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        libraries.release(false);
        std::cerr << "no sound: " << SDL_GetError() << '\n';
        return;
    }
    // The lower rate is tried only when the first open fails.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0 &&
        Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        libraries.release(false);
        std::cerr << "no sound: " << Mix_GetError() << '\n';
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    libraries.release(true);
    Mix_AllocateChannels(Channels);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) {
        return;
    }
    // Playback stops first, then chunks and tunes are freed while the mixer is still open. The
    // bytes the tunes stream from are members, so they last until after this body.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    for (auto& [path, music] : music_) {
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const std::string& path) {
    // A chunk is decoded whole at once; its file's bytes are not needed after.
    std::map<std::string, std::string> bytes;
    return loadOnce(
        chunks_, bytes, path, [](SDL_RWops* in) { return Mix_LoadWAV_RW(in, 1); }, "sound");
}

Mix_Music* MixerAudio::musicFor(const std::string& path) {
    return loadOnce(
        music_, musicBytes_, path, [](SDL_RWops* in) { return Mix_LoadMUS_RW(in, 1); }, "music");
}

// MusicSlot once the tune plays, else -1. A tune started over another takes the stream.
int MixerAudio::startMusic(const SoundClip& clip, bool loop) {
    Mix_Music* music = musicFor(clip.path);
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there 0
    // means once. For both, -1 loops without end.
    if (music == nullptr || Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        return -1;
    }
    return MusicSlot;
}

AudioDevice::Voice MixerAudio::play(const SoundClip& clip, float volume, bool loop) {
    open();
    if (!open_) {
        return 0;
    }
    int channel = -1;
    if (clip.music) {
        channel = startMusic(clip, loop);
    } else if (Mix_Chunk* chunk = chunkFor(clip.path)) {
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel > MusicSlot) {
        return 0;
    }
    // The channel is known only once the sound has started, and it still has the volume of its
    // previous sound.
    setChannelVolume(channel, volume);
    // Raising the generation makes older voices of this slot stale. The first sound on channel 3
    // gets (1 << 8) | 4 = 260.
    const Voice generation = ++generation_[channel];
    return (generation << ChannelBits) | static_cast<Voice>(channel + 1);
}

int MixerAudio::channelOf(Voice voice) const {
    // Undoes the packing: 260 gives 4 - 1 = 3 with generation 1, which no longer matches once
    // channel 3 is reused. Voice 0 gives -1.
    const int channel = static_cast<int>(voice & ((1u << ChannelBits) - 1)) - 1;
    if (!open_ || channel < 0 || channel > MusicSlot ||
        generation_[channel] != voice >> ChannelBits) {
        return -1;
    }
    return channel;
}

void MixerAudio::setChannelVolume(int channel, float volume) {
    if (channel == MusicSlot) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void MixerAudio::stop(Voice voice) {
    if (const int channel = channelOf(voice); channel == MusicSlot) {
        Mix_HaltMusic();
    } else if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudio::setVolume(Voice voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) {
        setChannelVolume(channel, volume);
    }
}

bool MixerAudio::playing(Voice voice) const {
    const int channel = channelOf(voice);
    if (channel == MusicSlot) {
        return Mix_PlayingMusic() != 0;
    }
    // Without the first test, -1 would ask whether any channel at all is playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

// Acts on all effects and the music together. A paused voice still counts as playing.
void MixerAudio::setPaused(bool paused) {
    if (!open_) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace engine
