/*
 * Builds small media files byte by byte in a temporary folder, so that tests load real files from
 * disk. The helpers turn numbers into bytes in the order each format wants, the Ogg, PNG and WAV
 * builders join them into one string, and `write` puts a string on disk. Paths into the folder
 * hold only while its object lives.
 */
#include "ContentFolder.h"

#include <atomic>
#include <cstdint>
#include <fstream>
#include <unistd.h>

namespace {

std::string bigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
// Lowest byte first, keeping only `bytes` of them: 22050 is 0x5622, so four bytes come out as 22
// 56 00 00.
std::string littleEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>(v >> (8 * i));
    }
    return out;
}

// The body is one segment whose length is stored in a single byte, so it must stay under 255
// bytes; the bodies built below are 30, 200 and 100 long.
std::string oggPage(unsigned char flags, std::uint64_t granule, const std::string& body) {
    return "OggS" + std::string(1, '\0') + std::string(1, static_cast<char>(flags)) +
           littleEndian(static_cast<std::uint32_t>(granule), 4) +
           littleEndian(static_cast<std::uint32_t>(granule >> 32), 4) + littleEndian(7, 4) +
           littleEndian(0, 4) + littleEndian(0, 4) + std::string(1, '\1') +
           std::string(1, static_cast<char>(body.size())) + body;
}

} // namespace

std::string oggPages(int sampleRate, std::uint64_t samples, bool ended) {
    const std::string identification = std::string("\x01vorbis", 7) + littleEndian(0, 4) + "\x01" +
                                       littleEndian(static_cast<std::uint32_t>(sampleRate), 4) +
                                       std::string(12, '\0') + "\xb8\x01";
    return oggPage(0x02, 0, identification) + oggPage(0, 0, std::string(200, 'x')) +
           oggPage(ended ? 0x04 : 0, samples, std::string(100, 'y'));
}

ContentFolder::ContentFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("skyrotor-content-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder left behind by an earlier run is cleared before
    // this one is filled.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ContentFolder::~ContentFolder() {
    std::error_code ec;
    // With `ec` a failed removal is reported there and dropped, rather than thrown out of a
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

void ContentFolder::write(const std::string& file, const std::string& bytes) const {
    const auto target = path_ / file;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << bytes;
}

void ContentFolder::writePngHeader(const std::string& file, int width, int height) const {
    // The chunk length 13 is two 4-byte sizes and the five bytes after them. Those five contain
    // zeros, so their count is given: a bare literal would end at the first zero.
    const std::string ihdr = bigEndian(13) + "IHDR" + bigEndian(static_cast<std::uint32_t>(width)) +
                             bigEndian(static_cast<std::uint32_t>(height)) +
                             std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0);
    write(file, std::string("\x89PNG\r\n\x1a\n", 8) + ihdr);
}

void ContentFolder::writeWav(const std::string& file, int sampleRate, int samples) const {
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto dataSize = static_cast<std::uint32_t>(samples) * 2;
    const std::string fmt = "fmt " + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(1, 2) +
                            littleEndian(rate, 4) + littleEndian(rate * 2, 4) + littleEndian(2, 2) +
                            littleEndian(16, 2);
    // A LIST chunk of odd size before the data, as some editors write, with its pad byte.
    const std::string list = "LIST" + littleEndian(3, 4) + std::string("abc\0", 4);
    const std::string data = "data" + littleEndian(dataSize, 4) + std::string(dataSize, '\0');
    const std::string body = "WAVE" + fmt + list + data;
    write(file, "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body);
}
