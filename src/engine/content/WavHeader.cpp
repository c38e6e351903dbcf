/*
 * Works out how long a WAV sound lasts from its chunk headers, for a file on disk or for bytes in
 * memory. Both entry points hand wavSeconds a way to read at an offset, and it walks the chunks to
 * the first data chunk and divides that chunk's size by the byte rate from the fmt chunk. On
 * failure the result is empty and reason says why.
 */
#include "engine/EscapedText.h"
#include "engine/content/BinaryHeaders.h"
#include "engine/content/ByteReader.h"
#include "engine/content/ContentLimits.h"

#include <array>

namespace engine {

namespace {

struct WavFormat {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
};

// Walks the chunks after "RIFF....WAVE" by their headers alone; the sample data is never read.
std::optional<float> wavSeconds(const ReadAt& read, std::uint64_t fileSize, std::string& reason) {
    std::array<unsigned char, 12> riff{};
    if (read(0, riff.data(), riff.size()) != 12 ||
        std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        reason = "is not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    std::uint64_t at = 12;
    // Fewer than 8 bytes left cannot hold a chunk header, so they end the walk and are not a fault
    // in themselves.
    while (at + 8 <= fileSize) {
        std::array<unsigned char, 8> chunk{};
        if (read(at, chunk.data(), chunk.size()) != 8) {
            break;
        }
        const std::string id = escapedText(std::string(chunk.begin(), chunk.begin() + 4));
        const std::uint64_t size = littleEndian32(chunk.data() + 4);
        const std::uint64_t body = at + 8;
        if (body + size > fileSize) {
            reason = "chunk '" + id + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            // Only the first 16 bytes are needed; a longer fmt chunk is accepted and the rest
            // skipped.
            if (size < 16 || read(body, fmt.data(), fmt.size()) != 16) {
                reason = "has a short fmt chunk";
                return std::nullopt;
            }
            format = WavFormat{littleEndian16(fmt.data() + 2), littleEndian32(fmt.data() + 4),
                               littleEndian32(fmt.data() + 8), littleEndian16(fmt.data() + 12)};
            // The byte rate is a divisor below, so zero must be refused here.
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
            // 176400 bytes at 88200 bytes per second last 2 seconds.
            const double seconds = static_cast<double>(size) / format->byteRate;
            if (auto fault = ContentLimits::soundLengthFault(seconds)) {
                reason = *fault;
                return std::nullopt;
            }
            return static_cast<float>(seconds);
        }
        // Chunks start at even distances, so an odd size is followed by a padding byte: a body at
        // 20 with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    reason = format ? "has no data chunk" : "has no fmt chunk";
    return std::nullopt;
}

} // namespace

std::optional<float> readWavSeconds(const std::filesystem::path& file, std::string& reason) {
    return soundSecondsOfFile(file, wavSeconds, reason);
}

std::optional<float> wavSecondsOf(std::string_view bytes, std::string& reason) {
    return wavSeconds(readAtOf(bytes), bytes.size(), reason);
}

} // namespace engine
