/*
 * Encodes an image as a PNG in memory and writes it out in one go. Rows are gathered uncompressed,
 * packed with zlib, and wrapped in length-prefixed, checksummed chunks.
 */
#include "PngWriter.h"

#include <fstream>
#include <stdexcept>
#include <zlib.h>

namespace spritepaint {
namespace {

// PNG stores integers with the highest byte first.
void putU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below also covers the four type
    // characters.
    putU32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    putU32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

void writePng(const std::string& path, const Image& image) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>((image.width * 4 + 1) * image.height));
    for (int y = 0; y < image.height; ++y) {
        // Each row starts with its filter type; 0 means unfiltered.
        raw.push_back('\0');
        for (int x = 0; x < image.width; ++x) {
            Rgba8 c = image.get(x, y);
            // Drops colour hidden under full transparency, so images that look alike give the same
            // bytes.
            if (c.a == 0)
                c = {};
            raw.push_back(static_cast<char>(c.r));
            raw.push_back(static_cast<char>(c.g));
            raw.push_back(static_cast<char>(c.b));
            raw.push_back(static_cast<char>(c.a));
        }
    }
    // An upper limit for the buffer; compress2 replaces it with the real size, to which the string
    // is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  9) != Z_OK)
        throw std::runtime_error(path + ": compression failed");
    packed.resize(packedSize);

    std::string header;
    putU32(header, static_cast<std::uint32_t>(image.width));
    putU32(header, static_cast<std::uint32_t>(image.height));
    // The explicit length is needed because the literal contains zero bytes.
    header += std::string("\x08\x06\x00\x00\x00", 5);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", "");
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also leaves the stream in error, so this test covers it too.
    if (!file)
        throw std::runtime_error(path + ": cannot write");
}

} // namespace spritepaint
