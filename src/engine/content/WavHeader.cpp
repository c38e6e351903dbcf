#include "engine/content/BinaryHeaders.h"
#include "engine/content/ByteReader.h"

#include <array>
#include <fstream>

namespace engine {

namespace {

struct WavFormat {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
};

} // namespace

// Walks the chunks after "RIFF....WAVE" by their headers alone; the sample data is never read.
std::optional<float> readWavSeconds(const std::filesystem::path& file, std::string& reason) {
    std::ifstream in;
    const auto opened = openHeaders(file, in, reason);
    if (!opened) {
        return std::nullopt;
    }
    const std::uint64_t fileSize = *opened;
    std::array<unsigned char, 12> riff{};
    in.read(reinterpret_cast<char*>(riff.data()), riff.size());
    if (in.gcount() != 12 || std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        reason = "is not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    std::uint64_t at = 12;
    while (at + 8 <= fileSize) {
        std::array<unsigned char, 8> chunk{};
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());
        if (in.gcount() != 8) {
            break;
        }
        const std::string id(chunk.begin(), chunk.begin() + 4);
        const std::uint64_t size = littleEndian32(chunk.data() + 4);
        const std::uint64_t body = at + 8;
        if (body + size > fileSize) {
            reason = "chunk '" + id + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            in.read(reinterpret_cast<char*>(fmt.data()), fmt.size());
            if (size < 16 || in.gcount() != 16) {
                reason = "has a short fmt chunk";
                return std::nullopt;
            }
            format = WavFormat{littleEndian16(fmt.data() + 2), littleEndian32(fmt.data() + 4),
                               littleEndian32(fmt.data() + 8), littleEndian16(fmt.data() + 12)};
            if (format->channels == 0 || format->sampleRate == 0 || format->byteRate == 0 ||
                format->blockAlign == 0) {
                reason = "has an empty sample format";
                return std::nullopt;
            }
        } else if (id == "data") {
            if (!format) {
                reason = "has its data before its fmt chunk";
                return std::nullopt;
            }
            return static_cast<float>(static_cast<double>(size) / format->byteRate);
        }
        at = body + size + (size & 1);
    }
    reason = format ? "has no data chunk" : "has no fmt chunk";
    return std::nullopt;
}

} // namespace engine
