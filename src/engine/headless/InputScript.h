#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A pointer script: one command a line, "FRAME down X Y", "FRAME move X Y", "FRAME up",
// "FRAME click NAME" or "FRAME back" (Esc, the phone's back gesture); '#' starts a comment.
// X and Y are screen pixels, origin bottom left.
struct InputCommand {
    enum class Kind { Down, Move, Up, Click, Back };
    std::uint64_t frame = 0;
    Kind kind = Kind::Down;
    Vec2 position;
    // The UI control a click presses.
    std::string control;
    // Where it was in the file, for errors found while playing.
    int line = 0;
};

struct InputScript {
    // In the order of the file; frames never go backwards.
    std::vector<InputCommand> commands;
    std::string fileName;
};

// The script, or nullopt with error set to "FILE:LINE: what".
std::optional<InputScript> parseInputScript(std::istream& in, const std::string& fileName,
                                            std::string& error);

} // namespace engine
