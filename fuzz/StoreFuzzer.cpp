// The store file as a damaged disk or a curious player might leave it: reading it must keep
// what can be kept, give values within their ranges, and save without losing the file.
#include "FuzzSupport.h"
#include "engine/JsonFileStore.h"

#include <climits>
#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceStandardError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ContentFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
    scratch.write(engine::JsonFileStore::FileName, std::string(fuzz::textOf(data, size)));

    engine::JsonFileStore store(folder);
    for (const char* key : {"HighScoreEasy", "HighScoreNormal", "HighScoreHard"}) {
        const int score = store.getInt(key, 68000, 0, INT_MAX);
        if (score < 0) {
            std::abort();
        }
    }
    const float adjust = store.getFloat("PlayerMoveSpeedAdjust", 5, 0, 10);
    if (!(adjust >= 0 && adjust <= 10)) {
        std::abort();
    }
    store.setInt("HighScoreEasy", 70000);
    store.save();
    // What was saved reads back as it was written.
    engine::JsonFileStore again(folder);
    if (std::filesystem::is_regular_file(folder / engine::JsonFileStore::FileName) &&
        again.getInt("HighScoreEasy", 0, 0, INT_MAX) != 70000) {
        std::abort();
    }
    return 0;
}
