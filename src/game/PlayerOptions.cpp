/*
 * Holds the one table that gives each option its store key, range, default, step and texts.
 * Reading, writing, stepping and showing a value all look up the option's row through InfoOf, so
 * they agree on its limits. The lookup uses the enum value as an index, and two compile-time
 * checks keep the rows and their words in the shape this code counts on. The help text is built
 * from the same rows, with a few hand-written ones for store keys that are not options.
 */
#include "game/PlayerOptions.h"

#include "engine/Controls.h"
#include "engine/Store.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
using O = PlayerOption;
using K = OptionKind;
using engine::Action;
using engine::Controls;

// The table takes its defaults from the engine's controls, so a default changed there carries over
// to the option and its help text.
constexpr int key(Action action) {
    return static_cast<int>(Controls::DefaultKeys[static_cast<std::size_t>(action)]);
}
constexpr int button(Action action) {
    return static_cast<int>(Controls::DefaultButtons[static_cast<std::size_t>(action)]);
}
// Ranges in the table include both ends, hence one less than the count.
constexpr int MaxKey = engine::KeyCount - 1;
constexpr int MaxButton = engine::PadButtonCount - 1;
constexpr const char* Options = "OPTIONS";
constexpr const char* ControlsPage = "CONTROLS";

// The columns follow the fields of PlayerOptionInfo. A negative step makes presses count down from
// the default, as GameSpeed does from 100 to 85 to 70. Keys and pad buttons have step 0, so
// NextValue leaves them as they are.
constexpr std::array<PlayerOptionInfo, static_cast<std::size_t>(O::Count)> Table{{
    {O::MusicVolume, "MusicVolume", 0, 100, 100, 10, "", false, K::Number, Options,
     "music volume, 0 to 100 %"},
    {O::EffectVolume, "EffectVolume", 0, 100, 100, 10, "", false, K::Number, Options,
     "sound effect volume, 0 to 100 %"},
    {O::Mute, "Mute", 0, 1, 0, 1, "OFF|ON", false, K::Number, Options,
     "1 silences music and effects"},
    {O::ShakeAndFlash, "ShakeAndFlash", 0, 2, 2, -1, "OFF|REDUCED|FULL", false, K::Number, Options,
     "screen shake and flashes: 0 off, 1 reduced, 2 full"},
    {O::HitMarker, "HitMarker", 0, 1, 0, 1, "OFF|ON", false, K::Number, Options,
     "1 marks the helicopter's hit point while it fires"},
    {O::GameSpeed, "GameSpeed", 70, 100, 100, -15, "", false, K::Number, Options,
     "game speed assist in %: 100, 85 or 70 (below 100 the score counts as assisted)"},
    {O::FullScreen, "FullScreen", 0, 1, 0, 1, "WINDOW|FULL SCREEN", true, K::Number, Options,
     "desktop: 1 full screen, 0 a window (F11 switches)"},
    {O::PixelScale, "PixelScale", 0, 1, 0, 1, "WHOLE|FILL", true, K::Number, Options,
     "desktop: 0 whole-number pixel scale (the frame fills the rest), 1 fill the window"},
    {O::VSync, "VSync", 0, 1, 0, 1, "OFF|ON", true, K::Number, Options,
     "desktop: 1 waits for the display's vertical sync"},
    {O::KeyUp, "KeyUp", 1, MaxKey, key(Action::Up), 0, "", false, K::Key, ControlsPage,
     "key that steers up"},
    {O::KeyDown, "KeyDown", 1, MaxKey, key(Action::Down), 0, "", false, K::Key, ControlsPage,
     "key that steers down"},
    {O::KeyLeft, "KeyLeft", 1, MaxKey, key(Action::Left), 0, "", false, K::Key, ControlsPage,
     "key that steers left"},
    {O::KeyRight, "KeyRight", 1, MaxKey, key(Action::Right), 0, "", false, K::Key, ControlsPage,
     "key that steers right"},
    {O::KeyFire, "KeyFire", 1, MaxKey, key(Action::Fire), 0, "", false, K::Key, ControlsPage,
     "key that fires (and presses a button)"},
    {O::KeyPause, "KeyPause", 1, MaxKey, key(Action::Pause), 0, "", false, K::Key, ControlsPage,
     "key that pauses"},
    {O::KeyBack, "KeyBack", 1, MaxKey, key(Action::Back), 0, "", false, K::Key, ControlsPage,
     "key that goes back (and pauses a game)"},
    {O::KeySlowSteer, "KeySlowSteer", 1, MaxKey, key(Action::SlowSteer), 0, "", false, K::Key,
     ControlsPage, "key that, held, halves the steering"},
    {O::PadUp, "PadUp", 0, MaxButton, button(Action::Up), 0, "", false, K::PadButton, ControlsPage,
     "pad button that steers up"},
    {O::PadDown, "PadDown", 0, MaxButton, button(Action::Down), 0, "", false, K::PadButton,
     ControlsPage, "pad button that steers down"},
    {O::PadLeft, "PadLeft", 0, MaxButton, button(Action::Left), 0, "", false, K::PadButton,
     ControlsPage, "pad button that steers left"},
    {O::PadRight, "PadRight", 0, MaxButton, button(Action::Right), 0, "", false, K::PadButton,
     ControlsPage, "pad button that steers right"},
    {O::PadFire, "PadFire", 0, MaxButton, button(Action::Fire), 0, "", false, K::PadButton,
     ControlsPage, "pad button that fires (and presses a button)"},
    {O::PadPause, "PadPause", 0, MaxButton, button(Action::Pause), 0, "", false, K::PadButton,
     ControlsPage, "pad button that pauses"},
    {O::PadBack, "PadBack", 0, MaxButton, button(Action::Back), 0, "", false, K::PadButton,
     ControlsPage, "pad button that goes back (and pauses a game)"},
    {O::PadSlowSteer, "PadSlowSteer", 0, MaxButton, button(Action::SlowSteer), 0, "", false,
     K::PadButton, ControlsPage, "pad button that, held, halves the steering"},
    {O::StickDeadZone, "StickDeadZone", 5, 50, static_cast<int>(Controls::DefaultDeadZone * 100), 5,
     "", false, K::Number, ControlsPage, "how far in % the stick must be pushed to steer"},
}};

// InfoOf indexes by enum value, so a row out of place would give an option another one's key and
// range. A forgotten row fails as well: the array fills its end with zeroed rows, whose option is
// the enum's first and does not match their index.
constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (static_cast<std::size_t>(Table[i].option) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableInOrder(), "one row per option, in the enum's order");

constexpr bool wordsFitRanges() {
    for (const PlayerOptionInfo& info : Table) {
        if (info.words.empty()) {
            continue;
        }
        // Words number one more than their separators, just as values number one more than max -
        // min: "OFF|REDUCED|FULL" has two separators for the range 0 to 2.
        const auto separators = std::count(info.words.begin(), info.words.end(), '|');
        if (separators != info.max - info.min) {
            return false;
        }
    }
    return true;
}
static_assert(wordsFitRanges(), "one word per value");
} // namespace

const std::array<PlayerOptionInfo, static_cast<std::size_t>(PlayerOption::Count)>&
PlayerOptionTable() {
    return Table;
}

// The option must be a real one: Count has no row. The reference stays valid for the whole run, as
// the table is a constant.
const PlayerOptionInfo& InfoOf(PlayerOption option) {
    return Table[static_cast<std::size_t>(option)];
}

std::vector<std::string> PlayerOptionKeys() {
    std::vector<std::string> keys;
    for (const PlayerOptionInfo& info : Table) {
        keys.emplace_back(info.key);
    }
    return keys;
}

// The row's default and range go along with the key, so callers need no check of their own.
int ReadOption(const engine::Store& store, PlayerOption option) {
    const PlayerOptionInfo& info = InfoOf(option);
    return store.getInt(info.key, info.fallback, info.min, info.max);
}

void WriteOption(engine::Store& store, PlayerOption option, int value) {
    const PlayerOptionInfo& info = InfoOf(option);
    // A value past an end is stored as that end: a volume of 120 is kept as 100.
    store.setInt(info.key, std::clamp(value, info.min, info.max));
}

// Wraps to the opposite end rather than carrying the excess over: MusicVolume at 100 would go to
// 110 and gives 0, GameSpeed at 70 would go to 55 and gives 100.
int NextValue(PlayerOption option, int value) {
    const PlayerOptionInfo& info = InfoOf(option);
    const int next = value + info.step;
    if (next > info.max) {
        return info.min;
    }
    if (next < info.min) {
        return info.max;
    }
    return next;
}

std::string ValueText(PlayerOption option, int value) {
    const PlayerOptionInfo& info = InfoOf(option);
    if (info.words.empty()) {
        return std::to_string(value) + " %";
    }
    std::string_view rest = info.words;
    // Drops one word and its separator for each value above min. For ShakeAndFlash at 1 that
    // removes "OFF|" and leaves "REDUCED|FULL". A value outside the range shows the first or last
    // word.
    for (int skip = std::clamp(value, info.min, info.max) - info.min; skip > 0; --skip) {
        rest.remove_prefix(rest.find('|') + 1);
    }
    // Cuts at the next separator, giving "REDUCED" in that case. The last word has none after it,
    // and substr then takes all that is left.
    return std::string(rest.substr(0, rest.find('|')));
}

std::vector<StoreKeyHelp> StoreKeysHelp() {
    // These keys have no row in the option table, so their ranges and defaults are written out by
    // hand and must be kept in step with the code that uses them.
    std::vector<StoreKeyHelp> rows{
        {"HighScoreEasy/Normal/Hard", "the high score of each difficulty (default 68000)"},
        {"RecordsEasy/Normal/Hard", "the best five games of each difficulty (RECORDS)"},
        {"AreaReachedEasy/Normal/Hard", "the furthest area flown into, 1 to 8 (Practice)"},
        {"PlayerMoveSpeedAdjust", "steering sensitivity, 0 to 10 (default 5; SETTINGS)"}};
    for (const PlayerOptionInfo& info : Table) {
        std::string fallback = std::to_string(info.fallback);
        // A key or button default is a bare number, so its label is put after it for the reader.
        if (info.kind == OptionKind::Key) {
            fallback += " " + engine::keyLabel(static_cast<engine::Key>(info.fallback));
        } else if (info.kind == OptionKind::PadButton) {
            fallback += " " + engine::padButtonLabel(static_cast<engine::PadButton>(info.fallback));
        }
        // For MusicVolume this gives "music volume, 0 to 100 % (default 100; OPTIONS)". The views
        // are copied into strings because they cannot be joined with + directly.
        rows.push_back({std::string(info.key), std::string(info.meaning) + " (default " + fallback +
                                                   "; " + std::string(info.page) + ")"});
    }
    rows.push_back({"Key... / Pad...", "keys are SDL scancodes (USB key numbers), pad buttons "
                                       "SDL's game-controller button numbers"});
    return rows;
}

} // namespace game
