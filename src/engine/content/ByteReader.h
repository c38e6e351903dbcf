#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

inline std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
           std::uint32_t{p[3]};
}
inline std::uint32_t littleEndian32(const unsigned char* p) {
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 |
           std::uint32_t{p[0]};
}
inline std::uint16_t littleEndian16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[1] << 8 | p[0]);
}

// Opens a content file to read its headers: its size in bytes, or nothing with why in reason.
inline std::optional<std::uint64_t> openHeaders(const std::filesystem::path& file,
                                                std::ifstream& in, std::string& reason) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    in.open(file, std::ios::binary);
    if (ec || !in) {
        reason = "cannot be read";
        return std::nullopt;
    }
    return size;
}

} // namespace engine
