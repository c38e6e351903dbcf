#pragma once

#include "engine/PixelScale.h"
#include "game/LaunchOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScreenshotRequest {
    std::uint64_t frame = 0;
    std::string file;
};

// What the command line asked for.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool checkContent = false;
    // Print the enum fields content may set, with their member names, and exit.
    bool listEnums = false;
    bool events = false;
    std::optional<std::uint64_t> frames;
    std::optional<std::string> until;
    float step = 1.0f / 60.0f;
    int screenWidth = 1280;
    int screenHeight = 2280;
    // How a headless screenshot scales the canvas; a window follows the stored choice.
    engine::PixelScale pixelScale = engine::PixelScale::Fill;
    std::uint64_t seed = 1;
    std::string inputFile;
    // Where to write the replay of this run; empty for none.
    std::string recordFile;
    // The replay to play in place of the player; empty for none.
    std::string replayFile;
    // Play the replay headless only to check that the game still plays it as recorded.
    bool verifyReplay = false;
    // How well the game flies itself, 0 to 1.
    float autoplaySkill = 1;
    std::vector<ScreenshotRequest> screenshots;
    std::string dataDir;
    std::string contentDir;
    std::optional<std::string> scene;
    game::LaunchOptions launch;
};

// The options, or nullopt with error set to one line naming the flag and what is wrong.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            const std::string& defaultContentDir,
                                            std::string& error);

// Every flag with its text, then the keys of the window; no line is wider than 80 columns.
std::string helpText();

// "a, b, c".
std::string commaList(const std::vector<std::string>& names);

// A heading and the names under it, comma-separated and wrapped like the help.
std::string namesHelp(const std::string& heading, const std::vector<std::string>& names);

// text's words after first, wrapped so that no line is wider than width (a single word longer
// than that stands alone); lines after the first start with indent. Ends with a newline.
std::string wrapText(const std::string& text, const std::string& first, const std::string& indent,
                     std::size_t width);

} // namespace app
