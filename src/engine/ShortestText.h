#pragma once

#include <cstddef>

namespace engine {

// The longest text a number below needs, with room to spare: "-1.2345678901234567e-308".
constexpr std::size_t ShortestTextSize = 32;

// The fewest significant digits that read back as the same number, laid out as the game's JSON
// lines write numbers: fixed from 1e-4 up to below 1e15, with ".0" marking a whole number,
// scientific outside ("1e-07", "2.5e+20"). 0.1f gives "0.1" (not the double's
// 0.10000000149011612), 23.039574f "23.039574", 3.0f "3.0". Finite values only. Returns the
// length; out needs ShortestTextSize chars, and no terminating zero is written.
std::size_t shortestText(float value, char* out);
std::size_t shortestText(double value, char* out);

// The same digits found with printf and strtod alone, for standard libraries without a
// floating-point to_chars (the browser's), where shortestText uses it.
std::size_t shortestTextWithoutToChars(float value, char* out);
std::size_t shortestTextWithoutToChars(double value, char* out);

} // namespace engine
