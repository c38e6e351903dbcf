#pragma once

#include <string>
#include <vector>

namespace synth {

// Writes 16-bit PCM mono at the synthesiser's sample rate; samples are clamped to -1..1.
void writeWav(const std::string& path, const std::vector<double>& samples);

} // namespace synth
