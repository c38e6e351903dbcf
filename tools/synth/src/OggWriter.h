#pragma once

#include <string>
#include <vector>

namespace synth {

// Writes Ogg Vorbis mono at the synthesiser's sample rate, variable bit rate at the given
// quality (libvorbis's -0.1..1). The stream's serial number and comments are fixed, so the
// same samples always make the same file.
void writeOgg(const std::string& path, const std::string& title, const std::vector<double>& samples,
              float quality);

} // namespace synth
