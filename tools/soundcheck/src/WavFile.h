#pragma once

#include <string>
#include <vector>

namespace soundcheck {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<double> samples; // first channel, in -1..1
};

// Reads a PCM WAV file; throws with the file's name when it is not one.
WavData readWav(const std::string& path);

} // namespace soundcheck
