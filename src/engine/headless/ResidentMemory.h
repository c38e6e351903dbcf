#pragma once

#include <cstddef>

namespace engine {

// The process's resident set size in kilobytes (Linux; 0 elsewhere).
std::size_t residentKilobytes();
// The most it has been resident since it started, in kilobytes (Linux; 0 elsewhere).
std::size_t peakResidentKilobytes();

} // namespace engine
