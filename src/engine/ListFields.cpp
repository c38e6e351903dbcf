/*
 * Gathers the length of one list field from every matching component in a template's object tree,
 * by a recursive walk that appends to a single vector, parents before their children.
 */
#include "engine/ListFields.h"

#include "engine/Registry.h"

namespace engine {

namespace {

void collect(const ObjectDescription& object, const std::string& path, std::string_view className,
             std::string_view field, std::vector<ListField>& found) {
    for (const ComponentDescription& component : object.components) {
        if (component.type->name == className) {
            const auto size = component.listSizes.find(field);
            found.push_back({path, size == component.listSizes.end() ? 0 : size->second});
        }
    }
    for (const ObjectDescription& child : object.children) {
        // The starting object has an empty path, so its name never appears: its child gets
        // "Canvas", and that one's child "Canvas/PracticePanel".
        collect(child, path.empty() ? child.name : path + "/" + child.name, className, field,
                found);
    }
}

} // namespace

std::vector<ListField> listFields(const Template& tree, std::string_view className,
                                  std::string_view field) {
    std::vector<ListField> found;
    collect(tree.tree(), "", className, field, found);
    return found;
}

} // namespace engine
