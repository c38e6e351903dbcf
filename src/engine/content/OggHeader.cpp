#include "engine/content/BinaryHeaders.h"
#include "engine/content/ByteReader.h"
#include "engine/content/ContentLimits.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t PageHeaderBytes = 27;
// A page holds at most 255 segments of 255 bytes, so the last page's header lies within this
// many bytes of the end of the file.
constexpr std::size_t LastPageReach = PageHeaderBytes + 255 + 255 * 255;
constexpr unsigned char EndOfStream = 0x04;

std::uint64_t littleEndian64(const unsigned char* p) {
    return std::uint64_t{littleEndian32(p + 4)} << 32 | littleEndian32(p);
}

bool isPageStart(const std::vector<unsigned char>& bytes, std::size_t at) {
    return at + PageHeaderBytes <= bytes.size() &&
           std::equal(bytes.begin() + at, bytes.begin() + at + 4, "OggS") && bytes[at + 4] == 0;
}

std::vector<unsigned char> readRange(const ReadAt& read, std::uint64_t from, std::uint64_t count) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
    bytes.resize(read(from, bytes.data(), bytes.size()));
    return bytes;
}

// The sample rate comes from the Vorbis identification header on the first page, the length
// from the granule position (samples so far) of the last page, which must end the stream.
std::optional<float> oggSeconds(const ReadAt& read, std::uint64_t fileSize, std::string& reason) {
    const auto first = readRange(read, 0, std::min<std::uint64_t>(fileSize, 512));
    if (!isPageStart(first, 0)) {
        reason = "is not an Ogg file";
        return std::nullopt;
    }
    const std::size_t packet = PageHeaderBytes + first[26];
    static const std::string VorbisId("\x01vorbis", 7);
    if (packet + 16 > first.size() ||
        !std::equal(VorbisId.begin(), VorbisId.end(), first.begin() + packet)) {
        reason = "is not an Ogg Vorbis file";
        return std::nullopt;
    }
    const unsigned char channels = first[packet + 11];
    const std::uint32_t sampleRate = littleEndian32(first.data() + packet + 12);
    if (channels == 0 || sampleRate == 0) {
        reason = "has an empty sample format";
        return std::nullopt;
    }

    const std::uint64_t tailStart = fileSize > LastPageReach ? fileSize - LastPageReach : 0;
    const auto tail = readRange(read, tailStart, fileSize - tailStart);
    for (std::size_t at = tail.size() >= PageHeaderBytes ? tail.size() - PageHeaderBytes + 1 : 0;
         at-- > 0;) {
        if (isPageStart(tail, at)) {
            if ((tail[at + 5] & EndOfStream) == 0) {
                reason = "is cut short: its last page does not end the stream";
                return std::nullopt;
            }
            // The position is signed; -1 says that no packet ends on the page.
            const std::uint64_t granule = littleEndian64(tail.data() + at + 6);
            if (granule > std::uint64_t{INT64_MAX}) {
                reason = "has no length: its last page ends no packet";
                return std::nullopt;
            }
            const double seconds = static_cast<double>(granule) / sampleRate;
            if (auto fault = ContentLimits::soundLengthFault(seconds)) {
                reason = *fault;
                return std::nullopt;
            }
            return static_cast<float>(seconds);
        }
    }
    reason = "is cut short: no page after its headers";
    return std::nullopt;
}

} // namespace

std::optional<float> readOggSeconds(const std::filesystem::path& file, std::string& reason) {
    return soundSecondsOfFile(file, oggSeconds, reason);
}

std::optional<float> oggSecondsOf(std::string_view bytes, std::string& reason) {
    return oggSeconds(readAtOf(bytes), bytes.size(), reason);
}

} // namespace engine
