#pragma once

#include <climits>

namespace engine {

// a + b, held at the ends of int's range instead of wrapping: a score or a count that
// reaches the largest int stays there.
inline int saturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? INT_MAX : INT_MIN;
    }
    return sum;
}

} // namespace engine
