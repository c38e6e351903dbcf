#include "engine/JsonFileStore.h"

#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

bool isStoredValue(const nlohmann::json& value) {
    return value.is_number();
}

} // namespace

JsonFileStore::JsonFileStore(std::filesystem::path folder)
    : folder_(std::move(folder)), path_(folder_ / FileName) {
    load();
}

void JsonFileStore::load() {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        setAside("cannot be opened");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    const std::string content = text.str();
    if (content.find_first_not_of(" \t\r\n") == std::string::npos) {
        setAside("is empty");
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
    if (parsed.is_discarded()) {
        setAside("is not valid JSON (corrupt or truncated)");
        return;
    }
    if (!parsed.is_object()) {
        setAside("does not hold a JSON object");
        return;
    }
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (!isStoredValue(it.value())) {
            setAside("holds a value that is not a number at key \"" + it.key() + "\"");
            return;
        }
    }
    values_ = std::move(parsed);
}

void JsonFileStore::setAside(const std::string& reason) {
    std::filesystem::path bad = path_;
    bad += ".bad";
    std::error_code error;
    std::filesystem::rename(path_, bad, error);
    std::cerr << path_.string() << ": " << reason << "; kept as " << bad.filename().string()
              << ", using the defaults"
              << (error ? " (could not move it: " + error.message() + ")" : "") << '\n';
}

int JsonFileStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<int>() : fallback;
}

float JsonFileStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

void JsonFileStore::save() {
    std::string error;
    if (!replaceFileAtomically(path_, values_.dump(2) + "\n", error)) {
        std::cerr << error << '\n';
    }
}

} // namespace engine
