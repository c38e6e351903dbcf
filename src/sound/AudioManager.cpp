/*
 * Plays one-shot effects and music on two channels added to the manager's own game object, and
 * reports effects, music starts and music stops as events. onCreated has to run first, since it
 * publishes the static instance and creates the channels. The player's levels are applied as
 * channel gain, apart from the volume that Play and the fade change. Stopping is a timed sequence
 * guarded by a flag, so the caller goes on while the music fades.
 */
#include "sound/AudioManager.h"

#include "engine/AudioChannel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/PlayerOptions.h"

namespace game {

namespace {
constexpr float MusicVolume = 0.5f;
constexpr float FadeStepSeconds = 0.5f;
constexpr float FadeStepVolume = 0.05f;
// Ten steps of 0.05 bring the starting volume of 0.5 down to about zero, over five seconds.
constexpr int FadeSteps = 10;

// A missing clip leaves the caller's own work untouched: there is just no sound.
template <class List> const engine::SoundClip* clipAt(const List& clips, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) {
        return nullptr;
    }
    return clips[static_cast<std::size_t>(index)];
}
} // namespace

AudioManager* AudioManager::_instance = nullptr;

AudioManager* AudioManager::Instance() {
    return _instance;
}

void AudioManager::onCreated() {
    _instance = this;
    _soundEffectAudioSource = &gameObject().addComponent<engine::AudioChannel>();
    _bgmAudioSource = &gameObject().addComponent<engine::AudioChannel>();
    ApplyPlayerLevels();
}

// Stored levels count as percentages: 80 becomes a gain of 0.8. Mute gives 0 and leaves the stored
// levels as they are.
void AudioManager::ApplyPlayerLevels() {
    const engine::Store& store = engine().store();
    const bool muted = ReadOption(store, PlayerOption::Mute) == 1;
    const auto level = [&](PlayerOption option) {
        return muted ? 0.0f : static_cast<float>(ReadOption(store, option)) / 100.0f;
    };
    if (auto* channel = _soundEffectAudioSource.get()) {
        channel->setGain(level(PlayerOption::EffectVolume));
    }
    if (auto* channel = _bgmAudioSource.get()) {
        channel->setGain(level(PlayerOption::MusicVolume));
    }
}

void AudioManager::onDestroyed() {
    _instance = nullptr;
}

void AudioManager::PlaySoundEffect(SoundEffect soundEffect, float volume) {
    // Emitted before the clip and channel are looked up, so the event goes out even when nothing
    // can sound.
    engine().events().emit("sound", {{"effect", soundEffectName(soundEffect)}, {"volume", volume}});
    const engine::SoundClip* clip = clipAt(_soundEffectAudioClips, static_cast<int>(soundEffect));
    if (auto* channel = _soundEffectAudioSource.get(); channel != nullptr && clip != nullptr) {
        channel->playOneShot(*clip, volume);
    }
}

void AudioManager::Play(int bgmIndex, bool isLoop) {
    engine::AudioChannel* channel = _bgmAudioSource.get();
    if (channel == nullptr || channel->isPlaying()) {
        return;
    }
    channel->loop = isLoop;
    // Needed on every start, because an earlier fade leaves the channel's volume near zero.
    channel->setVolume(MusicVolume);
    channel->clip = clipAt(_bgmAudioClips, bgmIndex);
    channel->play();
    engine().events().emit("music", {{"action", "play"}, {"index", bgmIndex}});
}

void AudioManager::Stop() {
    startSequence(StopCoroutine());
}

engine::Sequence AudioManager::StopCoroutine() {
    if (_isStop) {
        co_return;
    }
    // Nothing waits between the test and this line, so two fades cannot both get past the guard.
    _isStop = true;
    for (int step = 1; step <= FadeSteps; ++step) {
        co_await engine::WaitSeconds{FadeStepSeconds};
        // Fetched again after each wait, since the channel may have gone while the sequence was
        // suspended.
        if (auto* channel = _bgmAudioSource.get()) {
            channel->setVolume(channel->volume() - FadeStepVolume);
        }
    }
    if (auto* channel = _bgmAudioSource.get()) {
        channel->stop();
    }
    _isStop = false;
    engine().events().emit("music", {{"action", "stop"}});
}

} // namespace game
