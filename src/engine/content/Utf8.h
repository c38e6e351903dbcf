#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The code point when text is exactly one well-formed UTF-8 character.
std::optional<char32_t> singleCodePoint(std::string_view text);

} // namespace engine
