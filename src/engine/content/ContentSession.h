#pragma once

#include "engine/Content.h"
#include "engine/Registry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// What every content loader works on: the folder, the registry, the tables being filled and the
// list of faults, each "<file>: <place>: <what>".
struct ContentSession {
    std::filesystem::path root;
    const Registry& registry;
    Content& content;
    std::vector<std::string>& errors;

    // The file's path relative to the content root, '/' separated, as faults name it.
    std::string relative(const std::filesystem::path& file) const;
    void fault(const std::string& file, const std::string& message) {
        errors.push_back(file + ": " + message);
    }
    // A context for decoding field values whose faults start with where.
    LoadContext context(std::vector<PathCheck>& checks, std::string where) {
        return LoadContext{content, registry, errors, checks, std::move(where)};
    }
};

} // namespace engine
