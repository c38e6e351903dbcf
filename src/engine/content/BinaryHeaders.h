#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Just enough of a PNG's, a WAV's and an Ogg Vorbis file's headers to check content against them
// without decoding.

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size from the PNG's IHDR chunk, or nothing with why in reason.
std::optional<ImageSize> readPngSize(const std::filesystem::path& file, std::string& reason);

// The length in seconds of a RIFF/WAVE file's sample data, or nothing with why in reason.
std::optional<float> readWavSeconds(const std::filesystem::path& file, std::string& reason);

// The length in seconds of an Ogg Vorbis stream, from its first and last pages alone.
std::optional<float> readOggSeconds(const std::filesystem::path& file, std::string& reason);

} // namespace engine
