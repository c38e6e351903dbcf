/*
 * Reads a PNG's pixel size from its first 24 bytes, and can walk its chunks for damage. Both entry
 * points rely on pngSizeOf for the header: readPngSize hands it just the head of a file, while
 * pngChunkFault runs it first and then checks chunk bounds and CRCs up to IEND. Failures are
 * phrases such as "is not a PNG image", worded to follow the image's name.
 */
#include "engine/EscapedText.h"
#include "engine/content/BinaryHeaders.h"
#include "engine/content/ByteReader.h"
#include "engine/content/ContentLimits.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The CRC-32 that PNG uses, one table lookup per byte. The table is built on the first call by
// taking each byte value through eight shift steps: 128 is down to 1 after seven, and the eighth
// turns that into 0xedb88320.
std::uint32_t crc32(const unsigned char* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
    }
    return c ^ 0xffffffffu;
}

} // namespace

// The length test has to stay first, because the signature, type and size reads after it rely on
// those 24 bytes.
std::optional<ImageSize> pngSizeOf(std::string_view bytes, std::string& reason) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (bytes.size() < 24 || !std::equal(Signature.begin(), Signature.end(), bytesOf(bytes)) ||
        bytes.substr(12, 4) != "IHDR") {
        reason = "is not a PNG image";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(bytesOf(bytes) + 16);
    const std::uint32_t height = bigEndian32(bytesOf(bytes) + 20);
    if (width == 0 || height == 0) {
        reason = "has a broken PNG header";
        return std::nullopt;
    }
    if (width > ContentLimits::MaxImageSide || height > ContentLimits::MaxImageSide) {
        reason = "is " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels, more than " + std::to_string(ContentLimits::MaxImageSide) + " a side";
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> readPngSize(const std::filesystem::path& file, std::string& reason) {
    OpenRegularFile in(file);
    std::string head(24, '\0');
    head.resize(in.readAt(0, head.data(), head.size()));
    // Tested before parsing, so that a file that did not open reports why instead of being called
    // no PNG.
    if (!in.isOpen()) {
        reason = in.reason();
        return std::nullopt;
    }
    return pngSizeOf(head, reason);
}

std::optional<std::string> pngChunkFault(std::string_view bytes) {
    std::string reason;
    if (!pngSizeOf(bytes, reason)) {
        return reason;
    }
    std::size_t at = Signature.size();
    bool first = true;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytesOf(bytes) + at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // The loop condition keeps at + 12 within the data, so the subtraction cannot wrap. The 12
        // bytes are the chunk's length, type and CRC.
        if (length > bytes.size() - at - 12) {
            return "chunk '" + escapedText(type) + "' runs past the end of the file";
        }
        const std::uint32_t stored = bigEndian32(bytesOf(bytes) + at + 8 + length);
        // The CRC covers the type and the data but not the length field, hence the start at + 4
        // and the 4 extra bytes.
        if (crc32(bytesOf(bytes) + at + 4, length + 4) != stored) {
            return "chunk '" + escapedText(type) + "' has a bad CRC";
        }
        if (first && (type != "IHDR" || length != 13)) {
            return std::string("has a broken PNG header");
        }
        first = false;
        // An IHDR at 8 with 13 data bytes takes 25, so the next chunk starts at 33.
        at += 12 + std::size_t{length};
        if (type == "IEND") {
            return std::nullopt;
        }
    }
    return std::string("ends before its IEND chunk");
}

} // namespace engine
