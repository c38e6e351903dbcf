#pragma once

#include <cstddef>

// The process's resident set size in kilobytes (Linux; 0 elsewhere).
std::size_t residentKilobytes();
