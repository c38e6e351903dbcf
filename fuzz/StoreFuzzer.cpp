// The store file as a damaged disk or a curious player might leave it: reading it must keep
// what can be kept, give values within their ranges, and save without losing the file.
#include "FuzzSupport.h"
#include "engine/JsonFileStore.h"
#include "session/Records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// The records are read as for the game's eight areas; the store holds no content.
constexpr int Areas = 8;
} // namespace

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
    // The records: at most five, best first, every value one the game could have written.
    using Difficulty = game::GameManager::GameDifficulty;
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        const game::RecordTable table = game::RecordTable::Read(store, d, Areas);
        const auto& records = table.Entries();
        if (records.size() > game::RecordTable::Size ||
            !std::is_sorted(records.begin(), records.end(),
                            [](const auto& a, const auto& b) { return a.score > b.score; })) {
            std::abort();
        }
        for (const game::Record& r : records) {
            if (r.score < 0 || r.area < 1 || r.area > Areas) {
                std::abort();
            }
        }
        const int reached = game::StoredAreaReached(store, d, Areas);
        if (reached < 1 || reached > Areas) {
            std::abort();
        }
    }
    game::RecordTable easy = game::RecordTable::Read(store, Difficulty::Easy, Areas);
    easy.Enter({INT_MAX, {2026, 12, 24}, 3, false, true, false});
    easy.Write(store, Difficulty::Easy);
    store.setInt("HighScoreEasy", 70000);
    store.save();
    // What was saved reads back as it was written, the records too.
    engine::JsonFileStore again(folder);
    if (std::filesystem::is_regular_file(folder / engine::JsonFileStore::FileName) &&
        (again.getInt("HighScoreEasy", 0, 0, INT_MAX) != 70000 ||
         game::RecordTable::Read(again, Difficulty::Easy, Areas).Entries() != easy.Entries())) {
        std::abort();
    }
    return 0;
}
