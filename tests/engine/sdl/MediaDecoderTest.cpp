/*
 * Feeds small pictures and sounds, held in memory, to the two decode checks and compares the fault
 * each reports. The PNG bytes are fixed strings, some cut short or altered, while the WAV files
 * are built field by field so that a test can choose rate, length and format. An absent fault
 * means that the data decodes; otherwise the message must contain the expected words.
 */
#include "engine/sdl/MediaDecoder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A 2x2 RGBA picture, whole.
const std::string goodPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
    "\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xcf\xc0\xf0\x1f\x84\x19\x60\x0c\x00\x47\xca\x07\xf9\x67\x59\x6e\xb7\x00\x00\x00\x00"
    "\x49\x45\x4e\x44\xae\x42\x60\x82"s;
// The same with one byte of the compressed data changed and the chunk's CRC made to match.
const std::string corruptDataPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
    "\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\x9a\xc0\xf0\x1f\x84\x19\x60\x0c\x00\x47\xca\x07\xf9\x73\xfc\xea\xd5\x00\x00\x00\x00"
    "\x49\x45\x4e\x44\xae\x42\x60\x82"s;
// A small file whose header claims 65536 x 65536 pixels, with every CRC right.
const std::string hugePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x01\x00\x00\x00\x01"
    "\x00\x00\x08\x06\x00\x00\x00\x6c\x84\x30\xe3\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xcf\xc0\xf0\x1f\x84\x19\x60\x0c\x00\x47\xca\x07\xf9\x67\x59\x6e\xb7\x00\x00\x00\x00"
    "\x49\x45\x4e\x44\xae\x42\x60\x82"s;

// WAV fields are little-endian, so the low byte goes first. The bytes are overwritten in place, so
// the string must already reach past them.
void put16(std::string& s, std::size_t at, std::uint16_t v) {
    s[at] = static_cast<char>(v & 0xff);
    s[at + 1] = static_cast<char>(v >> 8);
}
void put32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

// 8-bit mono PCM: format tag, rate and sample count as given.
std::string wav(std::uint16_t formatTag, std::uint32_t sampleRate, std::uint32_t samples) {
    // The s suffix keeps the zero bytes, at which a plain C string would end. The header is 44
    // bytes: the format fields start at 20 and the samples at 44. Samples of 0x80 are silence in
    // unsigned 8-bit sound.
    std::string s = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0"s + std::string(16, '\0') + "data\0\0\0\0"s +
                    std::string(samples, '\x80');
    // The RIFF size leaves out its own first 8 bytes: 800 samples make 844 bytes and a size of
    // 836.
    put32(s, 4, static_cast<std::uint32_t>(s.size() - 8));
    put16(s, 20, formatTag);
    put16(s, 22, 1);
    put32(s, 24, sampleRate);
    // Bytes per second equal the sample rate, since a mono 8-bit sample is one byte.
    put32(s, 28, sampleRate);
    put16(s, 32, 1);
    put16(s, 34, 8);
    put32(s, 40, samples);
    return s;
}

// The flag picks the PNG or the WAV check, and the fault need only be part of the message.
struct MediaCase {
    const char* what;
    std::string bytes;
    bool png;
    // Empty: decodes.
    std::string fault;
};

TEST(MediaDecoderTest, OnlyWholePicturesAndSoundsWithinTheLimitsDecode) {
    std::string badCrc = goodPng;
    // After the 8-byte signature, IHDR has 4 bytes of length, 4 of type and 13 of data, so its CRC
    // takes bytes 29 to 32 and this flips one bit of it.
    badCrc[30] ^= 1;
    // An IEND chunk is 12 bytes, so cutting 12 removes exactly that. At 100 samples a second,
    // 66000 samples last 660 seconds in a file of only 66 KB.
    const std::vector<MediaCase> cases{
        {"whole picture", goodPng, true, ""},
        {"corrupt image data", corruptDataPng, true, "cannot be decoded"},
        {"bad CRC", badCrc, true, "chunk 'IHDR' has a bad CRC"},
        {"truncated", goodPng.substr(0, 50), true, "chunk 'IDAT' runs past the end"},
        {"no IEND", goodPng.substr(0, goodPng.size() - 12), true, "ends before its IEND"},
        {"huge header", hugePng, true, "is 65536x65536 pixels, more than 4096 a side"},
        {"not a PNG", "GIF89a", true, "is not a PNG image"},
        {"whole sound", wav(1, 8000, 800), false, ""},
        {"unknown format", wav(77, 8000, 800), false, "cannot be decoded"},
        {"eleven minutes", wav(1, 100, 66000), false, "lasts 660 seconds, more than 600"},
        {"truncated sound", wav(1, 8000, 800).substr(0, 400), false, "runs past the end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fault =
            c.png ? engine::pngDecodeFault(c.bytes) : engine::wavDecodeFault(c.bytes);
        if (c.fault.empty()) {
            EXPECT_FALSE(fault) << *fault;
        } else {
            // This has to stop the test, as the next line dereferences the optional.
            ASSERT_TRUE(fault);
            EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
        }
    }
}

} // namespace
