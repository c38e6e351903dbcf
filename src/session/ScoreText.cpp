/*
 * Formats numbers with a minimum width, so longer values keep all their digits: 42 becomes
 * "0000042" as a score, and 12345678 stays whole.
 */
#include "session/ScoreText.h"

#include <cstdio>

namespace game {

namespace {
std::string zeroPadded(int value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", digits, value);
    return buffer;
}
} // namespace

std::string formatScore(int score) {
    return zeroPadded(score, 7);
}
std::string formatMedalCount(int count) {
    return zeroPadded(count, 2);
}

} // namespace game
