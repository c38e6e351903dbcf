/*
 * Ties buttons and sliders to the option store. Both controls write the option, show it and call
 * ApplyOption, which chooses by the option what has to be told; they differ in when they save. A
 * choice saves at each step, while a slider marks itself _unsaved and lets onUpdate save after the
 * release. Samples go through playSample, and a slider spaces its own by _lastSample and
 * _sampleOwed.
 */
#include "screens/OptionControls.h"

#include "engine/AudioChannel.h"
#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/PlayerControls.h"
#include "screens/ScreenOptions.h"
#include "sound/AudioManager.h"

#include <cmath>

namespace game {

namespace {
// A drag along a slider plays its sample no more often than this, in real seconds.
constexpr double SampleGapSeconds = 0.2;

// Something to hear the new level by: the first area's tune (left playing while the panel
// is open) for the music, a pickup's chime for the effects.
void playSample(engine::Engine& engine, PlayerOption option) {
    AudioManager* audio = AudioManager::Instance();
    // Mute is read from the store, so callers write the option first: Cycle is heard when it has
    // just unmuted and silent when it has just muted.
    if (audio == nullptr || ReadOption(engine.store(), PlayerOption::Mute) == 1) {
        return;
    }
    if (option == PlayerOption::MusicVolume) {
        audio->Play(0, true);
    } else {
        audio->PlaySoundEffect(SoundEffect::Item, 1);
    }
}
} // namespace

void ApplyOption(engine::Engine& engine, PlayerOption option) {
    switch (option) {
    case PlayerOption::MusicVolume:
    case PlayerOption::EffectVolume:
    case PlayerOption::Mute:
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->ApplyPlayerLevels();
        }
        break;
    case PlayerOption::FullScreen:
    case PlayerOption::PixelScale:
    case PlayerOption::VSync:
        ApplyScreenOptions(engine);
        break;
    case PlayerOption::StickDeadZone:
        ApplyControls(engine);
        break;
    default:
        // Read where they act: a game's start, the effects that shake and flash.
        break;
    }
}

void OptionChoice::onStart() {
    if (InfoOf(_option).desktopOnly && !engine().display().desktop()) {
        if (engine::GameObject* row = gameObject().parent()) {
            row->setActive(false);
        }
        return;
    }
    show(ReadOption(engine().store(), _option));
}

void OptionChoice::onUpdate() {
    const int value = ReadOption(engine().store(), _option);
    if (value != _shown) {
        show(value);
    }
}

void OptionChoice::Cycle() {
    engine::Store& store = engine().store();
    const int value = NextValue(_option, ReadOption(store, _option));
    WriteOption(store, _option, value);
    store.save();
    show(value);
    ApplyOption(engine(), _option);
    if (_option == PlayerOption::Mute) {
        playSample(engine(), PlayerOption::EffectVolume);
    }
}

void OptionChoice::show(int value) {
    _shown = value;
    if (engine::Text* label = _label.get()) {
        label->text = ValueText(_option, value);
    }
}

void OptionSlider::onStart() {
    const int value = ReadOption(engine().store(), _option);
    if (engine::Slider* slider = _slider.get()) {
        // Set without notifying, or placing the handle would count as a change: Changed would mark
        // the option unsaved and play a sample as the screen opens.
        slider->setValueWithoutNotify(static_cast<float>(value));
    }
    show(value);
}

void OptionSlider::onUpdate() {
    if (_unsaved && !engine().input().held()) {
        engine().store().save();
        _unsaved = false;
    }
    if (_sampleOwed) {
        sample();
    }
}

void OptionSlider::sample() {
    const double now = engine().clock().unscaledTime();
    // After a sample at 10.0 s, a change at 10.1 is owed, as 0.1 < 0.2; onUpdate asks again each
    // frame and plays it at about 10.2. The initial -1 lets the first sample through at any time
    // from 0 on.
    _sampleOwed = now - _lastSample < SampleGapSeconds;
    if (!_sampleOwed) {
        _lastSample = now;
        playSample(engine(), _option);
    }
}

void OptionSlider::Changed(float value) {
    // lround takes halves away from zero, so 79.5 is kept as 80 where a plain cast would give 79.
    const int percent = static_cast<int>(std::lround(value));
    WriteOption(engine().store(), _option, percent);
    _unsaved = true;
    show(percent);
    // ApplyOption is given the option but not its value, so the store has to be written first.
    ApplyOption(engine(), _option);
    sample();
}

void OptionSlider::show(int value) {
    if (engine::Text* label = _label.get()) {
        label->text = _caption + " " + ValueText(_option, value);
    }
}

} // namespace game
