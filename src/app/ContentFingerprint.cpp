#include "app/ContentFingerprint.h"

#include "engine/RegularFile.h"
#include "replay/Fnv1a.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace app {

std::uint64_t contentFingerprint(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_directory(error)) {
            names.push_back(std::filesystem::relative(it->path(), folder).generic_string());
        }
    }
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

} // namespace app
