#include "engine/JsonFileStore.h"

#include "engine/JsonDepth.h"
#include "engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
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

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Writes text to a new file at path and forces it to the disk; false with why on failure. A
// leftover at path is removed first, and O_EXCL then refuses whatever still stands there (a
// link planted in its place is never written through).
bool writeDurably(const fs::path& path, const std::string& text, std::string& why) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errnoText("cannot create");
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            why = errnoText("cannot write");
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        why = errnoText("cannot sync");
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        why = errnoText("cannot close");
        return false;
    }
    return true;
}

// The rename that replaced a file is durable only once its folder's entry is on the disk.
bool syncFolder(const fs::path& folder, std::string& why) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = errnoText("cannot open its folder to sync it");
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) {
        why = errnoText("cannot sync its folder");
    }
    ::close(fd);
    return ok;
}

} // namespace

JsonFileStore::JsonFileStore(fs::path folder)
    : folder_(std::move(folder)), file_(followLinks(folder_ / FileName)) {
    load();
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
            std::cerr << (folder_ / FileName).string() << ": is a symbolic link to "
                      << file_.string() << ", which does not exist; using the defaults, and the "
                      << "first save creates it\n";
        }
        return;
    case RegularFileRead::Status::NotRegular:
        keepReason_ = read.reason;
        std::cerr << file_.string() << ": " << read.reason
                  << "; using the defaults, and it is never saved over\n";
        return;
    case RegularFileRead::Status::TooLarge:
    case RegularFileRead::Status::Failed:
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
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        setAside("is not valid JSON (corrupt or truncated)");
        return;
    }
    if (!parsed.is_object()) {
        setAside("does not hold a JSON object");
        return;
    }
    // A value of the wrong type costs only its own key: the rest is used, and the value stays
    // in the file for whoever wants to look at it.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (!it.value().is_number()) {
            reportUnusable(it.key(), "holds " + shown(it.value()) + ", not a number");
        }
    }
    values_ = std::move(parsed);
}

fs::path JsonFileStore::setAsideName(int index) const {
    fs::path name = file_;
    name += index == 0 ? ".bad" : ".bad." + std::to_string(index);
    return name;
}

bool JsonFileStore::rotateSetAside(std::string& why) const {
    std::error_code error;
    fs::remove(setAsideName(SetAsideCopies - 1), error);
    for (int i = SetAsideCopies - 2; i >= 0; --i) {
        const fs::path from = setAsideName(i);
        if (!fs::exists(fs::symlink_status(from, error))) {
            continue;
        }
        fs::rename(from, setAsideName(i + 1), error);
        if (error) {
            why = "cannot move " + from.filename().string() + " on: " + error.message();
            return false;
        }
    }
    return true;
}

void JsonFileStore::setAside(const std::string& reason) {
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
        std::cerr << file_.string() << ": " << reason << "; " << why
                  << "; using the defaults, and it is left as it is and not saved over\n";
        return;
    }
    std::cerr << file_.string() << ": " << reason << "; moved to "
              << setAsideName(0).filename().string() << ", using the defaults\n";
}

const nlohmann::json* JsonFileStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void JsonFileStore::reportUnusable(std::string_view key, const std::string& reason) const {
    if (reported_.insert(std::string(key)).second) {
        std::cerr << file_.string() << ": key " << shown(nlohmann::json(key)) << " " << reason
                  << "; ignored, the other keys are used\n";
    }
}

void JsonFileStore::save() {
    if (!keepReason_.empty()) {
        std::cerr << file_.string() << ": not saved, since it " << keepReason_ << '\n';
        return;
    }
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    fs::path temporary = file_;
    temporary += ".tmp";
    std::string why;
    const std::string text =
        values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!writeDurably(temporary, text, why)) {
        std::cerr << temporary.string() << ": " << why << "; the previous file is kept\n";
        ::unlink(temporary.c_str());
        return;
    }
    fs::rename(temporary, file_, error);
    if (error) {
        std::cerr << file_.string() << ": cannot replace: " << error.message()
                  << "; the previous file is kept\n";
        fs::remove(temporary, error);
        return;
    }
    if (!syncFolder(file_.parent_path(), why)) {
        std::cerr << file_.string() << ": saved, but " << why
                  << ", so a power cut now could lose the save\n";
    }
}

} // namespace engine
