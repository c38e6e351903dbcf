#pragma once

#include "engine/KeyPad.h"
#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>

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

// Far beyond any screen, yet small enough that nothing computed from it overflows a float.
inline constexpr float MaxScriptCoordinate = 1e6f;
// A script is streamed, a line at a time, so its size bounds only how long reading it takes;
// a day of play at 60 frames a second is a fraction of this.
inline constexpr std::size_t MaxInputScriptBytes = std::size_t{256} << 20;
// Far longer than any command.
inline constexpr std::size_t MaxInputScriptLine = 4096;

// Reads a script's commands one at a time, in the order of the file, so that however long the
// script only the line being read is held.
class InputScriptReader {
  public:
    InputScriptReader(std::unique_ptr<std::istream> in, std::string fileName)
        : in_(std::move(in)), fileName_(std::move(fileName)) {}

    // The next command; nothing at the end of the script or after a fault, which sets error
    // to "FILE:LINE: what" (the input's own bytes escaped).
    std::optional<InputCommand> next(std::string& error);
    const std::string& fileName() const { return fileName_; }

  private:
    std::unique_ptr<std::istream> in_;
    std::string fileName_;
    std::uint64_t line_ = 0;
    std::optional<std::uint64_t> lastFrame_;
};

// A reader over the script file, which must be a regular file of at most MaxInputScriptBytes;
// nothing with error set to "FILE: why" when it cannot be read.
std::optional<InputScriptReader> openInputScript(const std::filesystem::path& file,
                                                 std::string& error);

// The first fault of the rest of the script, or empty once every line has read well: a run
// checks the whole file before it plays a frame.
std::string firstScriptFault(InputScriptReader& reader);

} // namespace engine
