#pragma once

#include "engine/Store.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace engine {

// The store as one JSON object, store.json, in a folder.
//
// Only a file that was read and does not parse is damaged: it is moved aside as
// store.json.bad (older set-aside copies move on to .bad.1 ... .bad.4, and when all five are
// taken the oldest is dropped with a line saying so), one line goes to stderr, and the
// defaults apply. A file that cannot be opened or read (permission, an I/O error, too many
// open files) is left exactly where it is: one line says why, the defaults run in memory and
// it is never saved over, so a player's scores come back once it can be read again. The same
// holds for a FIFO, device or folder in its place.
//
// A value that cannot be used (of the wrong type, out of range, a number too large to read)
// is reported and ignored while the other keys are kept; every value the game did not set is
// written back exactly as the file held it.
//
// One running game holds the store (a lock on its folder): a second one started on the same
// folder is told so, reads it, and keeps its own changes in memory.
//
// A symbolic link is followed on purpose (the file may live elsewhere): reads, saves and
// set-aside copies all happen at the file it names, and the link stays. save() writes a
// temporary file of its own, syncs it, renames it over the file and syncs the folder, so a save
// cut short, or a power cut after it, leaves one whole file.
class JsonFileStore : public Store {
  public:
    static constexpr const char* FileName = "store.json";
    // store.json.bad and store.json.bad.1 to .bad.4.
    static constexpr int SetAsideCopies = 5;
    static constexpr std::size_t MaxFileBytes = 1 << 20;
    // Far more than the numbers and tables of records the game writes.
    static constexpr std::size_t MaxNesting = 32;

    explicit JsonFileStore(std::filesystem::path folder);
    ~JsonFileStore() override;
    JsonFileStore(const JsonFileStore&) = delete;
    JsonFileStore& operator=(const JsonFileStore&) = delete;

    bool hasKey(std::string_view key) const override { return entries_.contains(key); }
    void setInt(std::string_view key, int value) override { set(key, value); }
    void setFloat(std::string_view key, float value) override { set(key, value); }
    void setTable(std::string_view key, nlohmann::json table) override {
        set(key, std::move(table));
    }
    // Writes every value; a failure is reported on stderr and the previous file stays.
    void save() override;

    // The file read and written: store.json, or the file its symbolic link names.
    const std::filesystem::path& path() const { return file_; }

  protected:
    const nlohmann::json* find(std::string_view key) const override;
    void reportUnusable(std::string_view key, const std::string& reason,
                        const std::string& outcome) const override;

  private:
    struct Entry {
        nlohmann::json value;
        // The value as the file wrote it, put back by a save; empty once the game sets it.
        std::string written;
        // False for a number too large to read: the key is kept, its value never used.
        bool readable = true;
    };

    void set(std::string_view key, nlohmann::json value);
    void lock();
    void load();
    void take(const std::string& text);
    void keepAsItIs(const std::string& reason);
    void setAside(const std::string& reason);
    // Makes room for a new store.json.bad; false with why when a copy cannot move on.
    bool rotateSetAside(std::string& why) const;
    std::filesystem::path setAsideName(int index) const;
    // Removes what saves cut short by a kill or a power cut left beside the file.
    void removeLeftoverTemporaries() const;
    std::string text() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    // Why the file must not be saved over (it could not be read, could neither be used nor
    // moved aside, or another game holds it); empty when saves may replace it.
    std::string keepReason_;
    // Another running game holds the folder's lock: nothing is moved or saved.
    bool heldElsewhere_ = false;
    // The folder held open with its lock; -1 when no lock is held.
    int lockFd_ = -1;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace engine
