#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Store;
}

namespace game {

// The player's choices kept in the store, each a whole number with its key, its range and its
// default, listed once here for the panels that set them, the code that follows them, --help
// and the README. A stored value of the wrong type or outside its range gives the default with
// one line, and the other keys are kept.
enum class PlayerOption {
    MusicVolume,
    EffectVolume,
    Mute,
    ShakeAndFlash,
    HitMarker,
    GameSpeed,
    FullScreen,
    PixelScale,
    VSync,
    KeyUp,
    KeyDown,
    KeyLeft,
    KeyRight,
    KeyFire,
    KeyPause,
    KeyBack,
    KeySlowSteer,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    PadFire,
    PadPause,
    PadBack,
    PadSlowSteer,
    StickDeadZone,
    Count
};

// What an option's number stands for.
enum class OptionKind : unsigned char { Number, Key, PadButton };

struct PlayerOptionInfo {
    PlayerOption option;
    std::string_view key;
    int min;
    int max;
    int fallback;
    // A press of the option's button moves the value by this much, round to the other end
    // past the last.
    int step;
    // The words the option's button shows, one per value from min up, separated by '|'; none
    // for a percentage.
    std::string_view words;
    // Only a desktop window offers it.
    bool desktopOnly;
    OptionKind kind;
    // The screen that sets it.
    std::string_view page;
    // What the values mean, for --help and the README.
    std::string_view meaning;
};

const std::array<PlayerOptionInfo, static_cast<std::size_t>(PlayerOption::Count)>&
PlayerOptionTable();
const PlayerOptionInfo& InfoOf(PlayerOption option);
// The options' keys in the enum's order, for content that names one.
std::vector<std::string> PlayerOptionKeys();

int ReadOption(const engine::Store& store, PlayerOption option);
// Held to the option's range; saved with the store's next save.
void WriteOption(engine::Store& store, PlayerOption option, int value);

// The value after value for a press of the option's button.
int NextValue(PlayerOption option, int value);
// What the option's button shows for value: its word, or "85 %".
std::string ValueText(PlayerOption option, int value);

// Every key the game keeps in the store with what it holds, for --help.
struct StoreKeyHelp {
    std::string key;
    std::string holds;
};
std::vector<StoreKeyHelp> StoreKeysHelp();

} // namespace game
