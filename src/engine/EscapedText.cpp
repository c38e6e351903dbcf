#include "engine/EscapedText.h"

namespace engine {

std::string escapedText(std::string_view text, std::size_t maxLength) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (const char c : text.substr(0, maxLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        }
    }
    if (text.size() > maxLength) {
        out += "...";
    }
    return out;
}

} // namespace engine
