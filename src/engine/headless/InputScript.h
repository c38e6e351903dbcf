#pragma once

#include "engine/KeyPad.h"
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An input script: one command a line, "FRAME down X Y", "FRAME move X Y", "FRAME up",
// "FRAME click NAME", "FRAME back" (the phone's back gesture), "FRAME key NAME down|up" (SDL
// key names), "FRAME pad BUTTON down|up" (SDL game-controller button names) or "FRAME resize
// W H" (the screen's new size); '#' starts a comment. X and Y are screen pixels, origin
// bottom left.
struct InputCommand {
    enum class Kind { Down, Move, Up, Click, Back, Key, Pad, Resize };
    std::uint64_t frame = 0;
    Kind kind = Kind::Down;
    // A pointer's position, or a resize's width and height.
    Vec2 position;
    // The UI control a click presses.
    std::string control;
    Key key = Key::Space;
    PadButton button = PadButton::A;
    // A key or button goes down (else up).
    bool pressed = false;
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
