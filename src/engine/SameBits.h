#pragma once

#include <cstring>

namespace engine {

// The bits of a value as another type of the same size (the browser's library has no
// std::bit_cast).
template <class To, class From> To sameBits(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace engine
