/*
 * Keeps the best games of a difficulty as a JSON list in the store, along with the furthest area
 * reached. Read checks each stored entry and sorts it into usable records or unusable leftovers,
 * Enter places a new game by score, and Write puts both groups back as one list. Records and their
 * JSON sit in two parallel vectors, so a change to one must be made to the other. Write only hands
 * the table to the store, while NoteAreaReached also saves.
 */
#include "session/Records.h"

#include "engine/Store.h"
#include "game/PlayerOptions.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {

using json = nlohmann::json;

// The value as JSON for a report line, at most 60 bytes: a longer text keeps its first 57 and gets
// "...". The replace handler matters because dump would otherwise throw on invalid UTF-8.
std::string shownEntry(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// Why an entry cannot be used, or empty when it fills record.
std::string readEntry(const json& entry, int lastArea, Record& record) {
    if (!entry.is_object()) {
        return "is not an object";
    }
    const auto wholeNumber = [&entry](const char* name, int min, int max, int& out) {
        const auto it = entry.find(name);
        if (it == entry.end()) {
            return std::string("has no ") + name;
        }
        // A number written as 100.0 is a float and fails the first test. Unsigned values above
        // INT_MAX are turned down before the signed read, which would make -1 of
        // 18446744073709551615.
        const bool fits = it->is_number_integer() &&
                          !(it->is_number_unsigned() && it->get<std::uint64_t>() > INT_MAX) &&
                          it->get<std::int64_t>() >= min && it->get<std::int64_t>() <= max;
        if (!fits) {
            return std::string(name) + " is not a whole number from " + std::to_string(min) +
                   " to " + std::to_string(max);
        }
        out = static_cast<int>(it->get<std::int64_t>());
        return std::string();
    };
    const auto flag = [&entry](const char* name, bool& out) {
        const auto it = entry.find(name);
        if (it == entry.end() || !it->is_boolean()) {
            return std::string(name) + " is not true or false";
        }
        out = it->get<bool>();
        return std::string();
    };
    // All five checks run while the list is built, and the first fault in list order is returned.
    // A failed entry can therefore leave record partly filled, and the caller must drop it.
    for (std::string why :
         {wholeNumber("Score", 0, INT_MAX, record.score),
          wholeNumber("Area", 1, lastArea, record.area), flag("Cleared", record.cleared),
          flag("Continued", record.continued), flag("Assisted", record.assisted)}) {
        if (!why.empty()) {
            return why;
        }
    }
    const auto date = entry.find("Date");
    // A missing date, one that is not a string and one that does not parse all end up as no day.
    const auto day = date != entry.end() && date->is_string()
                         ? engine::parseDate(date->get<std::string>())
                         : std::nullopt;
    if (!day) {
        return "Date is not a day written as 2026-12-24";
    }
    record.date = *day;
    return {};
}

json entryOf(const Record& record) {
    return {{"Score", record.score},         {"Date", engine::dateText(record.date)},
            {"Area", record.area},           {"Cleared", record.cleared},
            {"Continued", record.continued}, {"Assisted", record.assisted}};
}

} // namespace

std::string RecordTable::Key(GameManager::GameDifficulty difficulty) {
    return std::string("Records") + GameManager::DifficultyName(difficulty);
}

RecordTable RecordTable::Read(const engine::Store& store, GameManager::GameDifficulty difficulty,
                              int lastArea) {
    RecordTable table;
    const std::string key = Key(difficulty);
    const json* stored = store.getTable(key);
    if (stored == nullptr) {
        return table;
    }
    // The whole value is kept as a single leftover, so the next Write stores it as the last
    // element of a proper list.
    if (!stored->is_array()) {
        table._unusable.push_back(*stored);
        store.reportUnusableTable(key, "holds " + shownEntry(*stored) + ", not a list of records",
                                  "the records start afresh and the value is kept after them");
        return table;
    }
    std::string firstFault;
    std::vector<std::pair<Record, json>> usable;
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const json& entry = (*stored)[i];
        Record record;
        if (std::string why = readEntry(entry, lastArea, record); !why.empty()) {
            if (firstFault.empty()) {
                firstFault =
                    "entry " + std::to_string(i + 1) + " " + shownEntry(entry) + ": " + why;
            }
            table._unusable.push_back(entry);
            continue;
        }
        // The JSON is kept as it was read, so fields that Record does not know survive being
        // written back.
        usable.emplace_back(record, entry);
    }
    if (!table._unusable.empty()) {
        // Counts the faults beyond the one described: three unusable entries give "(and 2 more
        // unusable)".
        const std::size_t more = table._unusable.size() - 1;
        if (more > 0) {
            firstFault += " (and " + std::to_string(more) + " more unusable)";
        }
        store.reportUnusableTable(key, firstFault,
                                  "left out and kept as it is, the other records are used");
    }
    // Best first; a file edited by hand may hold them in any order, or too many.
    std::stable_sort(usable.begin(), usable.end(),
                     [](const auto& a, const auto& b) { return a.first.score > b.first.score; });
    // Usable entries past the fifth are dropped here and not kept as leftovers, so the next Write
    // leaves them out. The min keeps resize from padding a shorter list with empty records.
    usable.resize(std::min(usable.size(), Size));
    for (auto& [record, entry] : usable) {
        table._entries.push_back(record);
        table._written.push_back(std::move(entry));
    }
    return table;
}

std::optional<std::size_t> RecordTable::Enter(const Record& record) {
    if (record.score <= 0) {
        return std::nullopt;
    }
    // The strict comparison puts a tie below the older games: with 900, 500, 500 and 200 stored, a
    // new 500 gets index 3.
    const auto place = std::find_if(_entries.begin(), _entries.end(),
                                    [&record](const Record& r) { return r.score < record.score; });
    const auto index = static_cast<std::size_t>(place - _entries.begin());
    // When no entry scores less, place is the end. That is index 5 in a full table, which is
    // refused, but a free place in a shorter one.
    if (index >= Size) {
        return std::nullopt;
    }
    _entries.insert(place, record);
    // Inserted at the same index as the record, and both lists are cut to the same length below,
    // so entry i of one still describes entry i of the other.
    _written.insert(_written.begin() + static_cast<long>(index), entryOf(record));
    _entries.resize(std::min(_entries.size(), Size));
    _written.resize(_entries.size());
    return index;
}

void RecordTable::Write(engine::Store& store, GameManager::GameDifficulty difficulty) const {
    json table = json::array();
    for (const json& entry : _written) {
        table.push_back(entry);
    }
    // Leftovers follow the records, and the next Read sets them aside again, so they take up none
    // of the five places.
    for (const json& entry : _unusable) {
        table.push_back(entry);
    }
    store.setTable(Key(difficulty), std::move(table));
}

std::string AreaReachedKey(GameManager::GameDifficulty difficulty) {
    return std::string("AreaReached") + GameManager::DifficultyName(difficulty);
}

int StoredAreaReached(const engine::Store& store, GameManager::GameDifficulty difficulty,
                      int lastArea) {
    return store.getInt(AreaReachedKey(difficulty), 1, 1, lastArea);
}

void NoteAreaReached(engine::Store& store, GameManager::GameDifficulty difficulty, int area,
                     int lastArea) {
    // Only a real advance is written: with 4 stored, flying into area 3 or 4 again neither changes
    // nor saves the store.
    if (area <= lastArea && area > StoredAreaReached(store, difficulty, lastArea)) {
        store.setInt(AreaReachedKey(difficulty), area);
        store.save();
    }
}

bool GameSpeedAssisted(const engine::Store& store) {
    // The option's highest value counts as full speed, so any setting under it is an assist.
    return ReadOption(store, PlayerOption::GameSpeed) < InfoOf(PlayerOption::GameSpeed).max;
}

} // namespace game
