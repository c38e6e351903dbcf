#pragma once

#include "engine/Input.h"
#include "engine/headless/InputScript.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Plays a pointer script frame by frame: what the pointer is doing in each frame, and
// whether a back request comes with it.
class InputScriptPlayer {
  public:
    // The screen centre of the UI control with that name, if the scene has one.
    using ControlLocator = std::function<std::optional<Vec2>(const std::string& name)>;

    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // The pointer for frame (the engine's frame number once it has run). A click presses on
    // its frame and lifts on the next; a click on a control not there sets error to
    // "FILE:LINE: what".
    Input::Sample sampleFor(std::uint64_t frame, const ControlLocator& locate, std::string& error);
    // Whether the frame last sampled asks to go back: the caller passes it on with
    // Input::requestBack() before running that frame.
    bool sendsBack() const { return sendsBack_; }

  private:
    InputScript script_;
    std::size_t next_ = 0;
    Input::Sample pointer_;
    std::optional<std::uint64_t> liftAt_;
    bool sendsBack_ = false;
};

} // namespace engine
