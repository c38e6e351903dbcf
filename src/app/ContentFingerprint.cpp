#include "app/ContentFingerprint.h"

#include "replay/Fnv1a.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace app {

std::uint64_t contentFingerprint(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            names.push_back(std::filesystem::relative(it->path(), folder).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    replay::Fnv1a hash;
    std::vector<std::uint8_t> bytes;
    for (const std::string& name : names) {
        // The terminating zero keeps "ab" + "c" apart from "a" + "bc".
        hash.add({reinterpret_cast<const std::uint8_t*>(name.c_str()), name.size() + 1});
        std::ifstream in(folder / name, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        hash.add(bytes);
    }
    return hash.value();
}

} // namespace app
