#pragma once

#include "engine/Calendar.h"
#include "session/GameManager.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Store;
} // namespace engine

namespace game {

// One game as the records keep it.
struct Record {
    int score = 0;
    engine::CalendarDate date;
    // The area the game ended in.
    int area = 1;
    // The last area was cleared.
    bool cleared = false;
    // A continue was taken.
    bool continued = false;
    // The game ran below full speed at some point.
    bool assisted = false;
    bool operator==(const Record&) const = default;
};

// The best games of one difficulty, best first, kept in the store beside its high score under
// "Records" + the difficulty's name as a list of objects ("Score", "Date", "Area", "Cleared",
// "Continued", "Assisted").
class RecordTable {
  public:
    static constexpr std::size_t Size = 5;

    static std::string Key(GameManager::GameDifficulty difficulty);
    // An entry that cannot be used (an area past lastArea among its faults) is left out with
    // one line and kept as it stood, to be written back after the table; the rest is used.
    static RecordTable Read(const engine::Store& store, GameManager::GameDifficulty difficulty,
                            int lastArea);

    const std::vector<Record>& Entries() const { return _entries; }
    // Enters a game below every one of at least its score; its place from 0, or nothing when
    // it scored nothing or falls outside the best Size.
    std::optional<std::size_t> Enter(const Record& record);
    // Into the store; the caller saves.
    void Write(engine::Store& store, GameManager::GameDifficulty difficulty) const;

  private:
    std::vector<Record> _entries;
    // Each entry as it is written: as it was read, or as entered.
    std::vector<nlohmann::json> _written;
    std::vector<nlohmann::json> _unusable;
};

// The furthest area flown into on a difficulty, where practice can start from: 1 before any.
// The areas run from 1 to lastArea, the content's count (AreaCount).
int StoredAreaReached(const engine::Store& store, GameManager::GameDifficulty difficulty,
                      int lastArea);
std::string AreaReachedKey(GameManager::GameDifficulty difficulty);
// Raises the stored area reached and saves at once, so a game closed mid-way keeps it; the
// landing after the last area is none.
void NoteAreaReached(engine::Store& store, GameManager::GameDifficulty difficulty, int area,
                     int lastArea);

// The speed assist as the options set it: below full speed marks a game assisted.
bool GameSpeedAssisted(const engine::Store& store);

} // namespace game
