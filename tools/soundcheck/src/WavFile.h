#pragma once

#include <string>
#include <vector>

namespace soundcheck {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;       // of the stored samples; 0 for a compressed file
    std::vector<double> samples; // first channel, in -1..1
};

// Reads a PCM WAV file; throws with the file's name when it is not one.
WavData readWav(const std::string& path);

// Decodes an Ogg Vorbis file, as the game's mixer will; throws with the file's name when it
// is not one.
WavData readOgg(const std::string& path);

// readOgg for a .ogg file, readWav for anything else.
WavData readSound(const std::string& path);

} // namespace soundcheck
