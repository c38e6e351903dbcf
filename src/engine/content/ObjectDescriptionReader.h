#pragma once

#include "engine/content/ContentLimits.h"
#include "engine/content/ContentSession.h"
#include "engine/content/TemplateLibrary.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a file's tree may hold once its copies of templates are expanded.
struct ObjectBudget {
    std::size_t most = ContentLimits::MaxTemplateObjects;
    // What the tree is, for the fault: "template", "scene", "stage map".
    const char* holder = "template";
};

// Reads the object descriptions of one file: objects with their components and children, or copies
// of a template with overrides. Object paths that fields name are collected in checks, to be
// verified against the finished tree. Every object counts against the budget, a copy with all
// it holds, before it is made; past the budget one fault names the copy that went over and
// nothing more is read.
class ObjectDescriptionReader {
  public:
    ObjectDescriptionReader(ContentSession& session, TemplateLibrary& library, std::string file,
                            ObjectBudget budget = {})
        : session_(&session), library_(&library), file_(std::move(file)), budget_(budget) {}

    // The desc at place ("Enemy1/Body"); defaultName stands in for a missing "name".
    ObjectDescription read(const nlohmann::json& value, const std::string& place,
                           const std::optional<std::string>& defaultName = std::nullopt);
    // The root of the named template, copied to go into this file's tree.
    std::optional<ObjectDescription> copyTemplate(const std::string& name,
                                                  const std::string& place);
    // Decodes one field value into component; false after a fault.
    bool setField(ComponentDescription& component, const std::string& field,
                  const nlohmann::json& value, const std::string& place);

    // Counts objects the caller builds itself (a map's layers); false, after a fault, once the
    // budget is spent.
    bool countObjects(std::size_t count, LoadContext& ctx);
    // The budget ran out: the tree read is not whole, and its holder stays empty.
    bool overBudget() const { return overBudget_; }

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
    ObjectBudget budget_;
    std::size_t objects_ = 0;
    bool overBudget_ = false;
};

} // namespace engine
