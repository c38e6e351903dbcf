#pragma once

#include "engine/Input.h"
#include "engine/headless/InputScript.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Plays an input script frame by frame: the pointer, keys and buttons of each frame, with
// the back requests and resizes that come with them.
class InputScriptPlayer {
  public:
    // The screen centre of the UI control with that name, if the scene has one.
    using ControlLocator = std::function<std::optional<Vec2>(const std::string& name)>;
    // Gives the screen its new size, in the script's order, so that later clicks of the same
    // frame are placed on the new screen.
    using Resizer = std::function<void(int width, int height)>;

    // Without a script there is no input.
    explicit InputScriptPlayer(std::optional<InputScriptReader> script = std::nullopt,
                               Resizer resize = {})
        : script_(std::move(script)), resize_(std::move(resize)) {}

    // The input for frame (the engine's frame number once it has run), reading the script as
    // far as that frame. A click presses on its frame and lifts on the next; a click on a
    // control not there, or a line that does not read, sets error to "FILE:LINE: what".
    Input::Sample sampleFor(std::uint64_t frame, const ControlLocator& locate, std::string& error);

    // The player's keys and buttons, through which the script's keys are read.
    void setControls(const Controls& controls) { keys_.setControls(controls); }

  private:
    // The next command not yet played, read when needed; nothing at the end.
    const InputCommand* upcoming(std::string& error);

    std::optional<InputScriptReader> script_;
    Resizer resize_;
    std::optional<InputCommand> upcoming_;
    Input::Sample pointer_;
    KeyPad keys_;
    std::optional<std::uint64_t> liftAt_;
};

} // namespace engine
