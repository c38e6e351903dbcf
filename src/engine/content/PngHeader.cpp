#include "engine/content/BinaryHeaders.h"
#include "engine/content/ByteReader.h"

#include <array>
#include <climits>
#include <fstream>

namespace engine {

std::optional<ImageSize> readPngSize(const std::filesystem::path& file, std::string& reason) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "cannot be read";
        return std::nullopt;
    }
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P',  'N',  'G',
                                                            '\r', '\n', 0x1a, '\n'};
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        !std::equal(signature.begin(), signature.end(), head.begin()) ||
        std::string(head.begin() + 12, head.begin() + 16) != "IHDR") {
        reason = "is not a PNG image";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(head.data() + 16);
    const std::uint32_t height = bigEndian32(head.data() + 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) {
        reason = "has a broken PNG header";
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace engine
