#pragma once

#include "engine/content/ContentSession.h"
#include "engine/content/TemplateLibrary.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads the object descriptions of one file: objects with their components and children, or copies
// of a template with overrides. Object paths that fields name are collected in checks, to be
// verified against the finished tree.
class ObjectDescriptionReader {
  public:
    ObjectDescriptionReader(ContentSession& session, TemplateLibrary& library, std::string file)
        : session_(&session), library_(&library), file_(std::move(file)) {}

    // The desc at place ("Enemy1/Body"); defaultName stands in for a missing "name".
    ObjectDescription read(const nlohmann::json& value, const std::string& place,
                           const std::optional<std::string>& defaultName = std::nullopt);
    // The root of the named template, copied to go into this file's tree.
    std::optional<ObjectDescription> copyTemplate(const std::string& name,
                                                  const std::string& place);
    // Decodes one field value into component; false after a fault.
    bool setField(ComponentDescription& component, const std::string& field,
                  const nlohmann::json& value, const std::string& place);

    std::vector<PathCheck>& checks() { return checks_; }
    const std::string& file() const { return file_; }
    LoadContext contextAt(const std::string& place) {
        return session_->context(checks_, file_ + ": " + place);
    }

  private:
    void readTransform(const nlohmann::json& value, ObjectDescription& desc, LoadContext& ctx);
    void readComponents(const nlohmann::json& value, ObjectDescription& desc,
                        const std::string& place);
    void readChildren(const nlohmann::json& value, ObjectDescription& desc,
                      const std::string& place);

    ContentSession* session_;
    TemplateLibrary* library_;
    std::string file_;
    std::vector<PathCheck> checks_;
    // How many read() calls are under way: the level of the object being read below the root.
    std::size_t level_ = 0;
};

} // namespace engine
