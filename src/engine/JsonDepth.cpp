#include "engine/JsonDepth.h"

namespace engine {

namespace {

// Whether onChar returns true for a character outside the text's strings; the scan stops there.
template <class OnChar> bool anyOutsideStrings(std::string_view text, OnChar onChar) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (onChar(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool jsonNestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    return anyOutsideStrings(text, [&depth, limit](char c) {
        if (c == '[' || c == '{') {
            return ++depth > limit;
        }
        if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        return false;
    });
}

bool jsonHoldsMoreValuesThan(std::string_view text, std::size_t limit) {
    // Each comma starts one more value, each bracket a value holding others.
    std::size_t values = 1;
    return anyOutsideStrings(text, [&values, limit](char c) {
        return (c == ',' || c == '[' || c == '{') && ++values > limit;
    });
}

} // namespace engine
