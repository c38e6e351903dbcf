/*
 * Turns script commands into one input sample per frame. Commands due by the asked frame are
 * applied in file order to pointer and key state that lasts between calls, so frames must be asked
 * for in rising order. The first command beyond the frame waits in upcoming_.
 */
#include "engine/headless/InputScriptPlayer.h"

#include "engine/EscapedText.h"

#include <utility>

namespace engine {

const InputCommand* InputScriptPlayer::upcoming(std::string& error) {
    // Once error is set nothing more is read, which also ends the loop in sampleFor.
    if (!upcoming_ && script_ && error.empty()) {
        upcoming_ = script_->next(error);
    }
    return upcoming_ ? &*upcoming_ : nullptr;
}

Input::Sample InputScriptPlayer::sampleFor(std::uint64_t frame, const ControlLocator& locate,
                                           std::string& error) {
    // Done before this frame's commands, so a click on frame 10 lifts on 11, yet a "down" on 11
    // still presses.
    if (liftAt_ && *liftAt_ <= frame) {
        pointer_.down = false;
        liftAt_.reset();
    }
    bool back = false;
    for (const InputCommand* next = upcoming(error); next != nullptr && next->frame <= frame;
         next = upcoming(error)) {
        // Emptying the slot is what makes the following upcoming() read another command.
        const InputCommand command = *std::exchange(upcoming_, std::nullopt);
        switch (command.kind) {
        case InputCommand::Kind::Down:
            pointer_.down = true;
            pointer_.position = command.position;
            break;
        case InputCommand::Kind::Move:
            pointer_.position = command.position;
            break;
        case InputCommand::Kind::Up:
            pointer_.down = false;
            break;
        case InputCommand::Kind::Back:
            back = true;
            break;
        case InputCommand::Kind::Key:
            keys_.key(command.key, command.pressed);
            break;
        case InputCommand::Kind::Pad:
            keys_.padButton(command.button, command.pressed);
            break;
        case InputCommand::Kind::Resize:
            if (resize_) {
                resize_(static_cast<int>(command.position.x), static_cast<int>(command.position.y));
            }
            break;
        case InputCommand::Kind::Click:
            if (auto centre = locate(command.control)) {
                pointer_.down = true;
                pointer_.position = *centre;
                liftAt_ = command.frame + 1;
            } else {
                error = escapedText(script_->fileName(), 200) + ":" + std::to_string(command.line) +
                        ": no UI control named \"" + escapedText(command.control) + "\" on frame " +
                        std::to_string(frame);
                return pointer_;
            }
            break;
        }
    }
    Input::Sample sample = pointer_;
    keys_.fill(sample);
    if (back) {
        // Set after fill, so the gesture's source stands whatever the keys put in the sample.
        sample.back = true;
        sample.backFrom = Input::Source::Back;
    }
    return sample;
}

} // namespace engine
