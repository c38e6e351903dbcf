#include "engine/JsonFileStore.h"

#include "engine/AtomicFile.h"
#include "engine/EscapedText.h"
#include "engine/JsonDepth.h"
#include "engine/JsonObjectText.h"
#include "engine/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Where a chain of symbolic links ends; a loop or a chain too long to be meant is left to
// fail when it is opened.
fs::path followLinks(fs::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) {
            break;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.lexically_normal();
}

// Every line about the store names a path and may show the file's own bytes.
void say(const std::string& line) {
    std::cerr << escapedLine(line) << '\n';
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

} // namespace

JsonFileStore::JsonFileStore(fs::path folder)
    : folder_(std::move(folder)), file_(followLinks(folder_ / FileName)) {
    lock();
    load();
}

JsonFileStore::~JsonFileStore() {
    if (lockFd_ >= 0) {
        ::close(lockFd_);
    }
}

void JsonFileStore::lock() {
    // The folder is where the first save goes anyway; it must exist to be locked.
    std::error_code error;
    fs::create_directories(folderOf(file_), error);
    const int fd = ::open(folderOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        removeLeftoverTemporaries();
        return;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    // Where locks are not supported the store works as it always did.
    if (held) {
        heldElsewhere_ = true;
        keepReason_ = "is in use by another running skyrotor";
        say(file_.string() + ": in use by another running skyrotor; this one reads it and keeps "
                             "its own changes in memory");
    }
}

void JsonFileStore::removeLeftoverTemporaries() const {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folderOf(file_), error)) {
        if (isTemporaryOf(entry.path(), file_)) {
            fs::remove(entry.path(), error);
        }
    }
}

void JsonFileStore::load() {
    RegularFileRead read = readRegularFile(file_, MaxFileBytes);
    switch (read.status) {
    case RegularFileRead::Status::Read:
        take(read.text);
        return;
    case RegularFileRead::Status::Missing:
        // A first run has no file and says nothing; a link that leads nowhere is worth a line.
        if (file_ != (folder_ / FileName).lexically_normal()) {
            say((folder_ / FileName).string() + ": is a symbolic link to " + file_.string() +
                ", which does not exist; using the defaults, and the first save creates it");
        }
        return;
    case RegularFileRead::Status::NotRegular:
    case RegularFileRead::Status::Failed:
        // Not read is not damaged: the scores may well be whole and readable tomorrow.
        keepAsItIs(read.reason);
        return;
    case RegularFileRead::Status::TooLarge:
        setAside(read.reason);
        return;
    }
}

void JsonFileStore::take(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        setAside("is empty");
        return;
    }
    if (jsonNestsDeeperThan(text, MaxNesting)) {
        setAside("nests deeper than " + std::to_string(MaxNesting) + " levels");
        return;
    }
    const auto members = splitJsonObject(text);
    if (!members) {
        const bool json = nlohmann::json::accept(text);
        setAside(json ? "does not hold a JSON object" : "is not valid JSON (corrupt or truncated)");
        return;
    }
    std::map<std::string, Entry, std::less<>> entries;
    for (const JsonMemberText& member : *members) {
        Entry entry;
        entry.written = std::string(member.value);
        try {
            entry.value = nlohmann::json::parse(member.value);
        } catch (const nlohmann::json::out_of_range&) {
            // 1e400: well-formed, but no double holds it.
            entry.readable = false;
        } catch (const nlohmann::json::exception&) {
            setAside("is not valid JSON (corrupt or truncated)");
            return;
        }
        entries[member.key] = std::move(entry);
    }
    entries_ = std::move(entries);
    // A value of the wrong type costs only its own key: the rest is used, and the value stays
    // in the file for whoever wants to look at it. A table (or what stands where one
    // should) is checked part by part by the reader that knows what it holds.
    for (const auto& [key, entry] : entries_) {
        if (!entry.readable) {
            reportUnusable(key,
                           "holds " + escapedText(entry.written, 40) + ", a number out of range",
                           KeyIgnored);
        } else if (!entry.value.is_number() && !entry.value.is_structured()) {
            reportUnusable(key, "holds " + shown(entry.value) + ", not a number", KeyIgnored);
        }
    }
}

void JsonFileStore::keepAsItIs(const std::string& reason) {
    if (!heldElsewhere_) {
        keepReason_ = reason;
    }
    say(file_.string() + ": " + reason +
        "; using the defaults in memory, and it is neither moved nor saved over");
}

fs::path JsonFileStore::setAsideName(int index) const {
    fs::path name = file_;
    name += index == 0 ? ".bad" : ".bad." + std::to_string(index);
    return name;
}

bool JsonFileStore::rotateSetAside(std::string& why) const {
    std::error_code error;
    // Copies move on only as far as the first free name.
    int firstFree = 0;
    while (firstFree < SetAsideCopies &&
           fs::exists(fs::symlink_status(setAsideName(firstFree), error))) {
        ++firstFree;
    }
    if (firstFree == SetAsideCopies) {
        firstFree = SetAsideCopies - 1;
        const fs::path oldest = setAsideName(firstFree);
        fs::remove(oldest, error);
        if (error) {
            why =
                "cannot remove " + oldest.filename().string() + " to make room: " + error.message();
            return false;
        }
        say(oldest.string() + ": the oldest of " + std::to_string(SetAsideCopies) +
            " set-aside copies, dropped to make room for a newer one");
    }
    for (int i = firstFree - 1; i >= 0; --i) {
        const fs::path from = setAsideName(i);
        fs::rename(from, setAsideName(i + 1), error);
        if (error) {
            why = "cannot move " + from.filename().string() + " on: " + error.message();
            return false;
        }
    }
    return true;
}

void JsonFileStore::setAside(const std::string& reason) {
    if (heldElsewhere_) {
        // Another game holds the folder: nothing here is moved from under it.
        keepAsItIs(reason);
        return;
    }
    std::string why;
    std::error_code error;
    if (rotateSetAside(why)) {
        fs::rename(file_, setAsideName(0), error);
        if (error) {
            why = "cannot move it aside: " + error.message();
        }
    }
    if (!why.empty()) {
        keepReason_ = reason + ", and it could not be moved aside";
        say(file_.string() + ": " + reason + "; " + why +
            "; using the defaults, and it is left as it is and not saved over");
        return;
    }
    say(file_.string() + ": " + reason + "; moved to " + setAsideName(0).filename().string() +
        ", using the defaults");
}

void JsonFileStore::set(std::string_view key, nlohmann::json value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Entry{}).first;
    }
    it->second = Entry{std::move(value), {}, true};
}

const nlohmann::json* JsonFileStore::find(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.readable) {
        // An unreadable number was reported as the file was read; it reads as absent.
        return nullptr;
    }
    return &it->second.value;
}

void JsonFileStore::reportUnusable(std::string_view key, const std::string& reason,
                                   const std::string& outcome) const {
    if (reported_.insert(std::string(key)).second) {
        say(file_.string() + ": key " + shown(nlohmann::json(key)) + " " + reason + "; " + outcome);
    }
}

std::string JsonFileStore::text() const {
    if (entries_.empty()) {
        return "{}\n";
    }
    const auto dump = [](const nlohmann::json& value) {
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string out = "{";
    for (const auto& [key, entry] : entries_) {
        out += out.size() == 1 ? "\n  " : ",\n  ";
        out += dump(nlohmann::json(key)) + ": ";
        out += entry.written.empty() ? dump(entry.value) : entry.written;
    }
    return out + "\n}\n";
}

void JsonFileStore::save() {
    if (!keepReason_.empty()) {
        say(file_.string() + ": not saved, since it " + keepReason_);
        return;
    }
    std::string error;
    if (!replaceFileAtomically(file_, text(), error)) {
        say(error);
    }
}

} // namespace engine
