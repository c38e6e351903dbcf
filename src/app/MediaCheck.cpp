/*
 * Finds broken pictures and sounds by reading and decoding each one, gathering the faults instead
 * of stopping at the first.
 */
#include "app/MediaCheck.h"

#include "engine/EscapedText.h"
#include "engine/RegularFile.h"
#include "engine/content/ContentLimits.h"
#include "engine/sdl/MediaDecoder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace app {

namespace {

using Decoder = std::function<std::optional<std::string>(std::string_view)>;

void check(const std::string& root, const std::string& path, const Decoder& decode,
           std::vector<std::string>& faults) {
    // The comparison is made on the text of the paths alone: root "/c" and path "/c/img/a.png"
    // give "img/a.png". It relies on path being absolute and normalized like root.
    const std::string name = std::filesystem::path(path).lexically_relative(root).generic_string();
    const engine::RegularFileRead read =
        engine::readRegularFile(path, engine::ContentLimits::MaxMediaBytes);
    // A file that cannot be read gets this one fault and is not passed to the decoder.
    if (read.status != engine::RegularFileRead::Status::Read) {
        faults.push_back(engine::escapedLine(name + ": " + read.reason));
        return;
    }
    if (auto fault = decode(read.text)) {
        faults.push_back(engine::escapedLine(name + ": " + *fault));
    }
}

} // namespace

std::vector<std::string> checkMedia(const engine::Content& content) {
    const std::string root =
        std::filesystem::absolute(content.root).lexically_normal().generic_string();
    std::vector<std::string> faults;
    for (const auto& [name, sheet] : content.sheets) {
        check(root, sheet->imagePath, engine::pngDecodeFault, faults);
    }
    for (const auto& [name, clip] : content.sounds) {
        // Only the exact extension ".ogg" picks the Ogg decoder; a sound with another extension is
        // decoded as WAV.
        const bool ogg = std::filesystem::path(clip->path).extension() == ".ogg";
        check(root, clip->path, ogg ? engine::oggDecodeFault : engine::wavDecodeFault, faults);
    }
    return faults;
}

} // namespace app
