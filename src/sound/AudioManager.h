#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "sound/SoundEffect.h"

#include <vector>

namespace engine {
class AudioChannel;
class Registry;
struct SoundClip;
} // namespace engine

namespace game {

// The scene's one way to sound: an effects channel for overlapping one-shots and a music
// channel. Each scene holds its own manager; Instance() is the current scene's.
class AudioManager : public engine::Behaviour {
  public:
    static AudioManager* Instance();

    // One-shot of the effect's clip at the volume scale, mixed over whatever still sounds.
    void PlaySoundEffect(SoundEffect soundEffect, float volume);
    // Starts music bgmIndex at volume 0.5, unless music is playing (then nothing changes).
    void Play(int bgmIndex, bool isLoop);
    // Starts the music fade-out and returns at once.
    void Stop();
    // Ten steps of 0.05 every half second, then the music channel stops; a second fade
    // requested while one runs is dropped.
    engine::Sequence StopCoroutine();

    // Sets both channels to the player's music and effect volumes and mute from the store;
    // the volumes the game gives each sound are scaled by them, never replaced.
    void ApplyPlayerLevels();

    engine::AudioChannel* SoundEffectChannel() const { return _soundEffectAudioSource.get(); }
    engine::AudioChannel* MusicChannel() const { return _bgmAudioSource.get(); }
    bool IsStopping() const { return _isStop; }

    void onCreated() override;
    void onDestroyed() override;

  private:
    friend void registerSound(engine::Registry& registry);

    std::vector<const engine::SoundClip*> _soundEffectAudioClips;
    engine::Ref<engine::AudioChannel> _soundEffectAudioSource;
    std::vector<const engine::SoundClip*> _bgmAudioClips;
    engine::Ref<engine::AudioChannel> _bgmAudioSource;
    bool _isStop = false;
    static AudioManager* _instance;
};

} // namespace game
