#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Just enough of a PNG's, a WAV's and an Ogg Vorbis file's headers to check content against them
// without decoding. Each refuses what is larger than the content limits allow, so nothing is
// ever decoded into a picture or a sound the game cannot afford.

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size from the PNG's IHDR chunk, or nothing with why in reason.
std::optional<ImageSize> readPngSize(const std::filesystem::path& file, std::string& reason);
// The same from the file's first bytes (at least 24 of them).
std::optional<ImageSize> pngSizeOf(std::string_view bytes, std::string& reason);
// Why a whole PNG's chunks are broken (one that runs past the end, a CRC that does not match,
// no IHDR first or no IEND), or nothing when they are whole; the image data is not inflated.
std::optional<std::string> pngChunkFault(std::string_view bytes);

// The length in seconds of a RIFF/WAVE file's sample data, or nothing with why in reason.
std::optional<float> readWavSeconds(const std::filesystem::path& file, std::string& reason);
// The same from a whole file's bytes.
std::optional<float> wavSecondsOf(std::string_view bytes, std::string& reason);

// The length in seconds of an Ogg Vorbis stream, from its first and last pages alone.
std::optional<float> readOggSeconds(const std::filesystem::path& file, std::string& reason);
// The same from a whole file's bytes.
std::optional<float> oggSecondsOf(std::string_view bytes, std::string& reason);

} // namespace engine
