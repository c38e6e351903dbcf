#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "game/PlayerOptions.h"

#include <string>

namespace engine {
class Registry;
class Slider;
class Text;
} // namespace engine

namespace game {

// Puts a changed option into effect at once: the screen's choices on the window, the sound
// levels on the scene's channels with a sample to hear them by.
void ApplyOption(engine::Engine& engine, PlayerOption option);

// A button that steps one option through its values, showing the current one on the Text of
// its child "Label". The option's row (the button's parent) is hidden where the option does
// not apply (a screen choice in the browser).
class OptionChoice : public engine::Behaviour {
  public:
    // For the button: the next value, kept and applied.
    void Cycle();

    void onStart() override;
    // Follows changes made elsewhere (F11 switches full screen).
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);
    void show(int value);

    PlayerOption _option = PlayerOption::Mute;
    engine::Ref<engine::Text> _label;
    int _shown = -1;
};

// A slider that sets a percentage option, with a Text that names it and shows the value
// ("Music 80 %"). Kept in the store once the drag ends, so a drag is one save.
class OptionSlider : public engine::Behaviour {
  public:
    // For the slider's onValueChanged.
    void Changed(float value);

    void onStart() override;
    void onUpdate() override;

  private:
    friend void registerScreens(engine::Registry& registry);
    void show(int value);
    // Sounds the current level, or owes it while the last sample is too recent.
    void sample();

    PlayerOption _option = PlayerOption::MusicVolume;
    std::string _caption;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Slider> _slider;
    bool _unsaved = false;
    double _lastSample = -1;
    // A change came too soon after the last sample; the latest level is sounded once the
    // gap has passed.
    bool _sampleOwed = false;
};

} // namespace game
