#pragma once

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
    bool events = false;
    std::optional<std::uint64_t> frames;
    std::optional<std::string> until;
    float step = 1.0f / 60.0f;
    int screenWidth = 1280;
    int screenHeight = 2280;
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

// Every flag with a line of text.
std::string helpText();

} // namespace app
