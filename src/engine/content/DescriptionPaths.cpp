/*
 * Walks slash-separated names down a tree of object descriptions and checks the paths that fields
 * named. verifyPaths looks up each target with findDescription, then asks carries whether it has
 * the required behaviour. It needs the finished tree, since a path may name an object read later
 * than the field.
 */
#include "engine/content/DescriptionPaths.h"

#include "engine/Behaviour.h"
#include "engine/Registry.h"

#include <string_view>

namespace engine {

const ObjectDescription* findDescription(const ObjectDescription& root, const std::string& path) {
    if (path == ".") {
        return &root;
    }
    const ObjectDescription* at = &root;
    std::string_view rest = path;
    // Each turn takes one name off the front: "A/B" gives "A" and leaves "B", and the last name
    // leaves nothing, which ends the loop. An empty path never enters it and yields root.
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        const ObjectDescription* next = nullptr;
        // Among siblings of one name the first wins.
        for (const auto& child : at->children) {
            if (child.name == part) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return at;
}

namespace {

// A derived class counts too, as it does when the path is bound to a live object.
bool carries(const ObjectDescription& desc, const BehaviourClass& wanted) {
    for (const auto& component : desc.components) {
        if (component.type == &wanted) {
            return true;
        }
        // isInstance needs an actual behaviour, so one is created just to ask it about derived
        // classes.
        const auto sample = component.type->create();
        if (wanted.isInstance(*sample)) {
            return true;
        }
    }
    return false;
}

} // namespace

void verifyPaths(const ObjectDescription& root, const std::vector<PathCheck>& checks,
                 std::vector<std::string>& errors) {
    for (const auto& check : checks) {
        const ObjectDescription* target = findDescription(root, check.path);
        if (target == nullptr) {
            errors.push_back(check.where + ": no object at path '" + check.path + "'");
        } else if (check.requiredClass != nullptr && !carries(*target, *check.requiredClass)) {
            errors.push_back(check.where + ": object '" + check.path + "' has no " +
                             check.requiredClass->name);
        }
    }
}

} // namespace engine
