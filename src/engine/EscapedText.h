#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside input made safe to print in a one-line message: bytes other than printable
// ASCII become \xNN (so control and terminal escape bytes are shown, never sent), and anything
// past maxLength is cut to "...".
std::string escapedText(std::string_view text, std::size_t maxLength = 60);

// A whole message line made safe to print, for lines put together from many parts: printable
// ASCII stays as it is (so a part already escaped is left alone) and every other byte, a
// newline included, becomes \xNN. Nothing is cut.
std::string escapedLine(std::string_view line);

} // namespace engine
