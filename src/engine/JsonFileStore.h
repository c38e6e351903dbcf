#pragma once

#include "engine/Store.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace engine {

// The store as one JSON object, store.json, in a folder. Reading a damaged file never loses
// it: it is moved aside as store.json.bad (older set-aside copies move on to .bad.1, .bad.2,
// ...; only the oldest beyond the last is dropped), one line goes to stderr, and the defaults
// apply. A value that cannot be used is reported and ignored while the other keys are kept; it
// stays in the file as it was. Only a regular file is read: a FIFO, device or folder in its
// place is refused at once and never saved over. A symbolic link is followed on purpose (the
// file may live elsewhere): reads, saves and set-aside copies all happen at the file it names,
// and the link stays. save() replaces the file atomically and syncs it and its folder, so a
// save cut short, or a power cut after it, leaves one whole file.
class JsonFileStore : public Store {
  public:
    static constexpr const char* FileName = "store.json";
    // store.json.bad and store.json.bad.1 to .bad.4.
    static constexpr int SetAsideCopies = 5;
    static constexpr std::size_t MaxFileBytes = 1 << 20;
    // Far more than the flat object of numbers the game writes.
    static constexpr std::size_t MaxNesting = 32;

    explicit JsonFileStore(std::filesystem::path folder);

    bool hasKey(std::string_view key) const override { return values_.contains(key); }
    void setInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    // Writes every value; a failure is reported on stderr and the previous file stays.
    void save() override;

    // The file read and written: store.json, or the file its symbolic link names.
    const std::filesystem::path& path() const { return file_; }

  protected:
    const nlohmann::json* find(std::string_view key) const override;
    void reportUnusable(std::string_view key, const std::string& reason) const override;

  private:
    void load();
    void take(const std::string& text);
    void setAside(const std::string& reason);
    // Makes room for a new store.json.bad; false with why when a copy cannot move on.
    bool rotateSetAside(std::string& why) const;
    std::filesystem::path setAsideName(int index) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
    // Why the file must not be saved over (it could neither be used nor moved aside); empty
    // when saves may replace it.
    std::string keepReason_;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace engine
