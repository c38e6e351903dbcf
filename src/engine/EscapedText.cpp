/*
 * Turns bytes of unknown origin into printable ASCII, one byte at a time, so a UTF-8 character of
 * two bytes comes out as two \xNN groups.
 */
#include "engine/EscapedText.h"

namespace engine {

namespace {

bool printable(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7f;
}

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char hex[] = "0123456789abcdef";
    out += "\\x";
    out += hex[byte >> 4];
    out += hex[byte & 0xf];
}

} // namespace

std::string escapedText(std::string_view text, std::size_t maxLength) {
    std::string out;
    for (const char c : text.substr(0, maxLength)) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so that input spelling out \x0a cannot be
        // mistaken for an escaped newline.
        if (printable(byte) && byte != '\\') {
            out += c;
        } else {
            appendEscaped(out, byte);
        }
    }
    // maxLength counts input bytes; the result can be four times as long, plus the dots.
    if (text.size() > maxLength) {
        out += "...";
    }
    return out;
}

std::string escapedLine(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (printable(byte)) {
            out += c;
        } else {
            appendEscaped(out, byte);
        }
    }
    return out;
}

} // namespace engine
