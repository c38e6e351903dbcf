#include "game/PlayerOptions.h"

#include "engine/Store.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
using O = PlayerOption;
constexpr std::array<PlayerOptionInfo, static_cast<std::size_t>(O::Count)> Table{{
    {O::FullScreen, "FullScreen", 0, 1, 0, "desktop: 1 full screen, 0 a window (F11 switches)"},
    {O::PixelScale, "PixelScale", 0, 1, 0,
     "desktop: 0 whole-number pixel scale (the frame fills the rest), 1 fill the window"},
    {O::VSync, "VSync", 0, 1, 0, "desktop: 1 waits for the display's vertical sync"},
    {O::ShakeAndFlash, "ShakeAndFlash", 0, 2, 2,
     "screen shake and flashes: 0 off, 1 reduced, 2 full"},
}};

constexpr bool tableInOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (static_cast<std::size_t>(Table[i].option) != i) {
            return false;
        }
    }
    return true;
}
static_assert(tableInOrder(), "one row per option, in the enum's order");
} // namespace

const std::array<PlayerOptionInfo, static_cast<std::size_t>(PlayerOption::Count)>&
PlayerOptionTable() {
    return Table;
}

const PlayerOptionInfo& InfoOf(PlayerOption option) {
    return Table[static_cast<std::size_t>(option)];
}

int ReadOption(const engine::Store& store, PlayerOption option) {
    const PlayerOptionInfo& info = InfoOf(option);
    return store.getInt(info.key, info.fallback, info.min, info.max);
}

void WriteOption(engine::Store& store, PlayerOption option, int value) {
    const PlayerOptionInfo& info = InfoOf(option);
    store.setInt(info.key, std::clamp(value, info.min, info.max));
}

std::string StoreKeysHelp() {
    std::string out;
    const auto line = [&out](std::string_view key, std::string_view what) {
        std::string left = "  " + std::string(key);
        left.resize(std::max<std::size_t>(left.size() + 2, 34), ' ');
        out += left + std::string(what) + "\n";
    };
    line("HighScoreEasy/Normal/Hard", "the high score of each difficulty (default 68000)");
    line("PlayerMoveSpeedAdjust", "steering sensitivity, 0 to 10 (default 5; SETTINGS)");
    for (const PlayerOptionInfo& info : Table) {
        line(info.key,
             std::string(info.meaning) + " (default " + std::to_string(info.fallback) + ")");
    }
    return out;
}

} // namespace game
