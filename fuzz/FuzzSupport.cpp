#include "FuzzSupport.h"

#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace fuzz {

namespace {

std::string bigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string littleEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>(v >> (8 * i));
    }
    return out;
}

// Signature and IHDR: all that loading reads of a picture.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) +
           bigEndian(height) + std::string("\x08\x06\0\0\0", 5) + bigEndian(0);
}

std::string silentWav() {
    const std::string data(64, '\0');
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(36 + data.size()), 4) + "WAVEfmt " +
           littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(8000, 4) +
           littleEndian(16000, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data" +
           littleEndian(static_cast<std::uint32_t>(data.size()), 4) + data;
}

} // namespace

std::filesystem::path freshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("skyrotor-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    return folder;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string_view> splitParts(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < limit) {
        const auto cut = text.find("\n---\n");
        if (cut == std::string_view::npos) {
            break;
        }
        parts.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 5);
    }
    parts.push_back(text);
    return parts;
}

void writeBaseContent(const std::filesystem::path& root) {
    writeFile(root / "sprites/ships.png", pngHeader(32, 16));
    writeFile(root / "sprites/ships.json",
              R"({"image": "ships.png", "frames": {"ship": {"rect": [0, 0, 16, 16]}}})");
    writeFile(root / "sounds/Shot.wav", silentWav());
    writeFile(root / "templates/Boom.json", R"({"name": "Boom"})");
    for (const char* name : {"terrain", "clouds"}) {
        writeFile(root / "tiles" / (std::string(name) + ".png"), pngHeader(64, 16));
        writeFile(
            root / "tiles" / (std::string(name) + ".tsj"),
            R"({"columns": 4, "tilecount": 4, "tilewidth": 16, "tileheight": 16, "image": ")" +
                std::string(name) + R"(.png"})");
    }
}

void silenceStandardError() {
    static std::ofstream nowhere("/dev/null");
    std::cerr.rdbuf(nowhere.rdbuf());
}

} // namespace fuzz
