/*
 * Turns script text into commands, pulling one line at a time from the stream. The reader's next()
 * numbers the line, has parseLine split and check it, then compares its frame with the last
 * command's, because the player relies on frames that never go backwards. The parsing helpers
 * report a fault as a returned message, empty meaning success, and next() puts the file name and
 * line number in front. Blank and comment lines are counted but yield no command.
 */
#include "engine/headless/InputScript.h"

#include "engine/EscapedText.h"
#include "engine/RegularFileStream.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine {

namespace {

// The whole word as a whole number, or nullopt.
template <class T> std::optional<T> parseWhole(const std::string& word) {
    T value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // Stopping before the end means trailing characters, so "12x" is refused; overflow and an
    // empty word come back in ec. A minus sign is refused for unsigned types, so frame "-1" fails
    // here.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> parseCoordinate(const std::string& word) {
    std::istringstream in(word);
    float value = 0;
    // The eof test demands that the whole word was used, so "12px" fails. The comparison is
    // negated so that a NaN, which compares false with everything, is refused too.
    if (!(in >> value) || !in.eof() || !(std::fabs(value) <= MaxScriptCoordinate)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseSize(const std::string& word) {
    const auto value = parseWhole<int>(word);
    return value && *value > 0 && *value <= 16384 ? value : std::nullopt;
}

// "NAME down|up" of a key or pad command into the command; an error, or empty.
std::string parseKeyOrPad(const std::vector<std::string>& words, InputCommand& command) {
    // Reading words[1] before the count is checked relies on parseLine having turned away lines
    // with fewer than two words.
    const std::string& verb = words[1];
    if (words.size() != 4 || (words[3] != "down" && words[3] != "up")) {
        return verb + " takes a name and down or up";
    }
    command.pressed = words[3] == "down";
    if (verb == "key") {
        command.kind = InputCommand::Kind::Key;
        const auto key = keyNamed(words[2]);
        if (!key) {
            return "key \"" + escapedText(words[2]) +
                   "\" is not an SDL key name (such as Left, Space, Left Shift, F1, Keypad 1)";
        }
        command.key = *key;
        return {};
    }
    command.kind = InputCommand::Kind::Pad;
    const auto button = padButtonNamed(words[2]);
    if (!button) {
        return "pad button \"" + escapedText(words[2]) +
               "\" is not a game-controller button (a, b, x, y, back, guide, start, leftstick, "
               "rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright, misc1, "
               "paddle1..4, touchpad)";
    }
    command.button = *button;
    return {};
}

// One line's command; an empty string back means the line was fine.
std::string parseLine(const std::string& line, std::optional<InputCommand>& out) {
    // Without a '#', find gives npos and substr keeps the whole line. Splitting on whitespace also
    // drops the carriage return of a CRLF line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    if (words.empty()) {
        // No error and no command: next() takes this as a line to pass over.
        return {};
    }
    if (words.size() < 2) {
        return "expected FRAME and a command (down, move, up, click, back, key, pad, resize)";
    }
    InputCommand command;
    const auto frame = parseWhole<std::uint64_t>(words[0]);
    if (!frame) {
        return "frame \"" + escapedText(words[0]) + "\" is not a whole number";
    }
    command.frame = *frame;
    const std::string& verb = words[1];
    if (verb == "down" || verb == "move") {
        command.kind = verb == "down" ? InputCommand::Kind::Down : InputCommand::Kind::Move;
        if (words.size() != 4) {
            return verb + " takes X and Y";
        }
        const auto x = parseCoordinate(words[2]);
        const auto y = parseCoordinate(words[3]);
        if (!x || !y) {
            // Names the first bad coordinate: Y is quoted only when X parsed.
            return "\"" + escapedText(x ? words[3] : words[2]) +
                   "\" is not a number within a million pixels of the origin";
        }
        command.position = {*x, *y};
    } else if (verb == "up" || verb == "back") {
        command.kind = verb == "up" ? InputCommand::Kind::Up : InputCommand::Kind::Back;
        if (words.size() != 2) {
            return verb + " takes nothing after it";
        }
    } else if (verb == "click") {
        command.kind = InputCommand::Kind::Click;
        if (words.size() != 3) {
            return "click takes one control name";
        }
        command.control = words[2];
    } else if (verb == "key" || verb == "pad") {
        if (std::string what = parseKeyOrPad(words, command); !what.empty()) {
            return what;
        }
    } else if (verb == "resize") {
        command.kind = InputCommand::Kind::Resize;
        // The count is checked before indexing, so a missing word and a bad size end in the same
        // message.
        const auto w = words.size() == 4 ? parseSize(words[2]) : std::nullopt;
        const auto h = words.size() == 4 ? parseSize(words[3]) : std::nullopt;
        if (!w || !h) {
            return "resize takes a width and a height, whole pixels from 1 to 16384";
        }
        // Whole numbers up to 16384 are exact in a float, so the player's cast back to int gives
        // the same size.
        command.position = {static_cast<float>(*w), static_cast<float>(*h)};
    } else {
        return "unknown command \"" + escapedText(verb) +
               "\" (down, move, up, click, back, key, pad, resize)";
    }
    // Set only once the line has passed its checks, so a faulty line leaves out empty.
    out = command;
    return {};
}

} // namespace

// The end of the script leaves error untouched, so callers tell it from a fault by whether error
// is empty.
std::optional<InputCommand> InputScriptReader::next(std::string& error) {
    // One more than the limit, for the terminating null that getline writes.
    std::array<char, MaxInputScriptLine + 1> buffer{};
    // An overlong line makes getline fail with characters already extracted; the gcount test lets
    // that case into the loop to be reported. At the end nothing is extracted, so the loop stops.
    while (in_->getline(buffer.data(), static_cast<std::streamsize>(buffer.size())) ||
           in_->gcount() > 0) {
        ++line_;
        std::string what;
        std::optional<InputCommand> command;
        if (in_->fail()) {
            // The line did not fit the buffer.
            what = "longer than " + std::to_string(MaxInputScriptLine) + " bytes";
        } else {
            what = parseLine(buffer.data(), command);
        }
        // Equal frames are allowed, so several commands can share one: after frame 30, another 30
        // passes and 29 is a fault.
        if (what.empty() && command && lastFrame_ && command->frame < *lastFrame_) {
            what = "frame " + std::to_string(command->frame) + " comes after frame " +
                   std::to_string(*lastFrame_);
        }
        if (!what.empty()) {
            error = escapedText(fileName_, 200) + ":" + std::to_string(line_) + ": " + what;
            return std::nullopt;
        }
        if (command) {
            command->line = line_;
            lastFrame_ = command->frame;
            return command;
        }
    }
    return std::nullopt;
}

std::optional<InputScriptReader> openInputScript(const std::filesystem::path& file,
                                                 std::string& error) {
    auto in = std::make_unique<RegularFileStream>(file);
    const std::string name = escapedText(file.string(), 200);
    if (!in->file().isOpen()) {
        error = name + ": " + in->file().reason();
        return std::nullopt;
    }
    if (in->file().size() > MaxInputScriptBytes) {
        error = name + ": is larger than " + std::to_string(MaxInputScriptBytes) + " bytes";
        return std::nullopt;
    }
    // Gets the unescaped name, since next() escapes it when building a message; passing name would
    // escape it twice.
    return InputScriptReader(std::move(in), file.string());
}

std::string firstScriptFault(InputScriptReader& reader) {
    std::string error;
    // Ends at a fault or at the end of the script. The reader is used up either way, so playing
    // needs a newly opened one.
    while (reader.next(error)) {
    }
    return error;
}

} // namespace engine
