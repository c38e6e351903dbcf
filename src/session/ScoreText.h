#pragma once

#include <string>

namespace game {

// Score and high score: at least seven digits, zero padded.
std::string formatScore(int score);
// The tally's medal count: at least two digits, zero padded.
std::string formatMedalCount(int count);

} // namespace game
