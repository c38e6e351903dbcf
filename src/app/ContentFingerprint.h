#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace app {

// Whether a file of the content (its path under the content folder, with '/') is one only the
// map editor or a reader uses, which the game never opens and an install leaves out.
bool isEditorOnlyContent(std::string_view relative);

// A hash of every file under the content folder that the game may open, its path relative to
// the folder and its bytes, in a fixed order: two folders match only if they hold the same
// such files, whether editor-only files were installed with them or not.
std::uint64_t contentFingerprint(const std::filesystem::path& folder);

// A fingerprint given, or a folder's worked out when first asked for and then kept, copies
// sharing it: it reads every content file, which the window's first picture need not wait for.
class KeptFingerprint {
  public:
    KeptFingerprint(std::uint64_t value = 0); // NOLINT: implicit on purpose, as the number
    static KeptFingerprint ofFolder(std::filesystem::path folder);
    std::uint64_t value() const;

  private:
    struct Kept {
        std::filesystem::path folder;
        std::optional<std::uint64_t> value;
    };
    std::shared_ptr<Kept> kept_;
};

} // namespace app
