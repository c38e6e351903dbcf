/*
 * Reduces a content folder to one 64-bit hash, so that a replay can be tied to the content it was
 * recorded on. The folder is walked for file paths, those matching the editor-only patterns are
 * dropped, and the rest are sorted and hashed with their bytes. KeptFingerprint wraps the result:
 * it holds either a number given at once or a folder to hash on the first call of value(), and its
 * copies share one cached answer.
 */
#include "app/ContentFingerprint.h"

#include "engine/RegularFile.h"
#include "replay/Fnv1a.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

// Whether text matches pattern, where * stands for any run of characters but '/'.
bool matches(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) {
        return text.empty();
    }
    // Each length of the run is tried, the shortest first, and the run may not take in a '/'. With
    // "*.md" and "a/b.md", skips 0 and 1 both fail to match, and the '/' at index 1 then ends the
    // search with false.
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= text.size(); ++skip) {
            if (matches(pattern.substr(1), text.substr(skip))) {
                return true;
            }
            if (skip < text.size() && text[skip] == '/') {
                return false;
            }
        }
        return false;
    }
    return !text.empty() && pattern.front() == text.front() &&
           matches(pattern.substr(1), text.substr(1));
}

} // namespace

bool isEditorOnlyContent(std::string_view relative) {
    const std::string_view patterns = SKYROTOR_EDITOR_ONLY_CONTENT;
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the name is the whole path.
    const std::string_view name = relative.substr(relative.rfind('/') + 1);
    std::size_t start = 0;
    // start can equal the size after a trailing comma or with an empty list; that last pattern is
    // empty and is skipped below.
    while (start <= patterns.size()) {
        const std::size_t end = std::min(patterns.find(',', start), patterns.size());
        const std::string_view pattern = patterns.substr(start, end - start);
        // A pattern without '/' is tried on the file name alone, so "*.md" also finds "a/b.md";
        // one with '/' must match the whole relative path.
        const bool byName = pattern.find('/') == std::string_view::npos;
        if (!pattern.empty() && matches(pattern, byName ? name : relative)) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::uint64_t contentFingerprint(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error)) {
            continue;
        }
        std::string name = std::filesystem::relative(it->path(), folder).generic_string();
        if (!isEditorOnlyContent(name)) {
            names.push_back(std::move(name));
        }
    }
    // Directory iteration has no set order, so without the sort equal folders could hash
    // differently.
    std::sort(names.begin(), names.end());
    replay::Fnv1a hash;
    std::array<std::uint8_t, 65536> buffer{};
    for (const std::string& name : names) {
        // The terminating zero keeps "ab" + "c" apart from "a" + "bc".
        hash.add({reinterpret_cast<const std::uint8_t*>(name.c_str()), name.size() + 1});
        // Read as the loader reads it: what is not a regular file adds only its name.
        engine::OpenRegularFile in(folder / name);
        while (const std::size_t n = in.readNext(buffer.data(), buffer.size())) {
            hash.add(std::span(buffer).first(n));
        }
    }
    return hash.value();
}

KeptFingerprint::KeptFingerprint(std::uint64_t value)
    : kept_(std::make_shared<Kept>(Kept{{}, value})) {}

KeptFingerprint KeptFingerprint::ofFolder(std::filesystem::path folder) {
    KeptFingerprint print;
    print.kept_->folder = std::move(folder);
    // The default constructor stored 0 as a known value; unless it is cleared, value() would
    // return 0 and never read the folder.
    print.kept_->value.reset();
    return print;
}

std::uint64_t KeptFingerprint::value() const {
    if (!kept_->value) {
        kept_->value = contentFingerprint(kept_->folder);
    }
    return *kept_->value;
}

} // namespace app
