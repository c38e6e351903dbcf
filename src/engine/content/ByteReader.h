#pragma once

#include "engine/RegularFile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// Copies up to n bytes from offset at into out; returns how many there were. Header readers
// take one, so that a file on disk and bytes in memory (the fuzzers') are read the same way.
using ReadAt = std::function<std::size_t(std::uint64_t at, unsigned char* out, std::size_t n)>;

inline ReadAt readAtOf(OpenRegularFile& file) {
    return [&file](std::uint64_t at, unsigned char* out, std::size_t n) {
        return file.readAt(at, out, n);
    };
}

inline ReadAt readAtOf(std::string_view bytes) {
    return [bytes](std::uint64_t at, unsigned char* out, std::size_t n) {
        if (at >= bytes.size()) {
            return std::size_t{0};
        }
        const std::string_view part = bytes.substr(static_cast<std::size_t>(at), n);
        std::copy(part.begin(), part.end(), out);
        return part.size();
    };
}

using SoundHeader = std::optional<float> (*)(const ReadAt& read, std::uint64_t fileSize,
                                             std::string& reason);

// A sound's length in seconds from the header of the regular file at path, or nothing with
// why in reason (it could not be opened or read, or the header says why).
inline std::optional<float> soundSecondsOfFile(const std::filesystem::path& path,
                                               SoundHeader header, std::string& reason) {
    OpenRegularFile in(path);
    if (!in.isOpen()) {
        reason = in.reason();
        return std::nullopt;
    }
    const auto seconds = header(readAtOf(in), in.size(), reason);
    if (!in.isOpen()) {
        reason = in.reason();
        return std::nullopt;
    }
    return seconds;
}

} // namespace engine
