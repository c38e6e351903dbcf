#include "engine/JsonFileStore.h"

#include "engine/AtomicFile.h"
#include "engine/JsonDepth.h"
#include "engine/RegularFile.h"

#include <iostream>
#include <system_error>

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
    std::string error;
    const std::string text =
        values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!replaceFileAtomically(file_, text, error)) {
        std::cerr << error << '\n';
    }
}

} // namespace engine
