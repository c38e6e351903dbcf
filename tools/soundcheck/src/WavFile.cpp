/*
 * Reads a whole RIFF WAVE file into memory, walks its chunks up to the sample data and returns the
 * first channel as fractions of full scale.
 */
#include "WavFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundcheck {
namespace {

// Builds a little-endian number from its last byte down, so the bytes 34 12 give 0x1234. Reading
// past the end throws.
std::uint32_t get(const std::string& d, std::size_t at, int bytes) {
    if (at + static_cast<std::size_t>(bytes) > d.size())
        throw std::runtime_error("truncated");
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

WavData readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        if (d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0)
            throw std::runtime_error("not a RIFF WAVE file");
        WavData wav;
        bool haveFormat = false;
        // The chunks follow the 12-byte file header, and each opens with a 4-byte id and a 4-byte
        // size.
        for (std::size_t at = 12; at + 8 <= d.size();) {
            const std::string id = d.substr(at, 4);
            const std::uint32_t size = get(d, at + 4, 4);
            const std::size_t body = at + 8;
            if (id == "fmt ") {
                if (get(d, body, 2) != 1)
                    throw std::runtime_error("not PCM");
                wav.channels = static_cast<int>(get(d, body + 2, 2));
                wav.sampleRate = static_cast<int>(get(d, body + 4, 4));
                wav.bitsPerSample = static_cast<int>(get(d, body + 14, 2));
                haveFormat = true;
            } else if (id == "data") {
                // The sample layout comes from the format chunk, so that one has to stand before
                // the data.
                if (!haveFormat || wav.bitsPerSample != 16 || wav.channels < 1)
                    throw std::runtime_error("only 16-bit PCM is read");
                const std::size_t frame = 2u * static_cast<std::size_t>(wav.channels);
                // Steps by whole frames but reads just the first two bytes, the first channel. A
                // cut-off last frame is dropped, and a size beyond the file's end stops at that
                // end.
                for (std::size_t i = body; i + frame <= body + size && i + frame <= d.size();
                     i += frame)
                    wav.samples.push_back(static_cast<std::int16_t>(get(d, i, 2)) / 32768.0);
                return wav;
            }
            // Chunks are padded to an even length: a size of 5 moves on by 6.
            at = body + size + (size & 1);
        }
        throw std::runtime_error("no data chunk");
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

} // namespace soundcheck
