#pragma once

#include "engine/content/ContentSession.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The templates of the template files and the stage maps. Every one is declared before any is
// built, so that template fields may name one defined later; a template is built when it is
// first copied, whatever the file order, and a chain of copies that comes back to itself is a
// fault.
class TemplateLibrary {
  public:
    using Builder = std::function<ObjectDescription(TemplateLibrary&)>;

    explicit TemplateLibrary(ContentSession& session) : session_(&session) {}

    // Adds the named, still empty template to the content; a name already taken is a fault.
    // One that may wait is built on its first use when buildAll is told so.
    void declare(const std::string& name, const std::string& file, Builder build,
                 bool mayWait = false);
    // The finished root of a template to copy, or nullptr after a fault in ctx.
    const ObjectDescription* rootToCopy(const std::string& name, LoadContext& ctx);
    // Objects in a built template, copies expanded; 1 for one not built.
    std::size_t objectsIn(const std::string& name) const;
    // "A -> B -> C": the template, the template it holds the most objects of in copies, and so
    // on, where content that multiplies shows how.
    std::string heaviestChainOf(const std::string& name) const;
    // Builds every template, or all but those that may wait, which are built the first time
    // their tree is asked for (the library must outlive them); their faults are printed then,
    // one line each on standard error, and the template holds what could be built.
    void buildAll(bool letWait = false);

  private:
    enum class State { Declared, Building, Built };
    struct Entry {
        Template* target = nullptr;
        Builder build;
        State state = State::Declared;
        std::size_t objects = 1;
        // The template of which this one's copies hold the most objects; empty without copies.
        std::string heaviestCopy;
        bool mayWait = false;
    };
    void build(Entry& entry);
    void buildLate(Entry& entry);

    ContentSession* session_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> building_;
};

} // namespace engine
