#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One member of a JSON object as the text holds it: the key decoded, the value as written.
struct JsonMemberText {
    std::string key;
    std::string_view value;
};

// The members of the one JSON object that text holds, in the order written, so that a reader
// can parse each value on its own (a number too large for a double costs only its key) and a
// writer can put back what it did not change exactly as it stood. Nothing when text is not an
// object (a key that is not a JSON string, a missing colon or comma, a value cut short, bytes
// after the closing brace); the values themselves are only scanned to where they end, not
// checked. A byte order mark before it is skipped.
std::optional<std::vector<JsonMemberText>> splitJsonObject(std::string_view text);

} // namespace engine
