#include "engine/headless/InputScriptPlayer.h"

#include "engine/EscapedText.h"

namespace engine {

Input::Sample InputScriptPlayer::sampleFor(std::uint64_t frame, const ControlLocator& locate,
                                           std::string& error) {
    if (liftAt_ && *liftAt_ <= frame) {
        pointer_.down = false;
        liftAt_.reset();
    }
    sendsBack_ = false;
    for (; next_ < script_.commands.size() && script_.commands[next_].frame <= frame; ++next_) {
        const InputCommand& command = script_.commands[next_];
        switch (command.kind) {
        case InputCommand::Kind::Down:
            pointer_ = {true, command.position};
            break;
        case InputCommand::Kind::Move:
            pointer_.position = command.position;
            break;
        case InputCommand::Kind::Up:
            pointer_.down = false;
            break;
        case InputCommand::Kind::Back:
            sendsBack_ = true;
            break;
        case InputCommand::Kind::Click:
            if (auto centre = locate(command.control)) {
                pointer_ = {true, *centre};
                liftAt_ = command.frame + 1;
            } else {
                error = escapedText(script_.fileName, 200) + ":" + std::to_string(command.line) +
                        ": no UI control named \"" + escapedText(command.control) + "\" on frame " +
                        std::to_string(frame);
                ++next_;
                return pointer_;
            }
            break;
        }
    }
    return pointer_;
}

} // namespace engine
