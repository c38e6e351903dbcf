#pragma once

#include "engine/Math.h"

#include <cstddef>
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
    std::uint64_t line = 0;
};

struct InputScript {
    // In the order of the file; frames never go backwards.
    std::vector<InputCommand> commands;
    std::string fileName;
};

// Far beyond any screen, yet small enough that nothing computed from it overflows a float.
inline constexpr float MaxScriptCoordinate = 1e6f;
// A script is read whole; a day of play at 60 frames a second is a fraction of this.
inline constexpr std::size_t MaxInputScriptBytes = std::size_t{256} << 20;

// The script, or nullopt with error set to "FILE:LINE: what" (the input's own bytes escaped).
std::optional<InputScript> parseInputScript(std::istream& in, const std::string& fileName,
                                            std::string& error);

} // namespace engine
