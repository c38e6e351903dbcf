#pragma once

#include "engine/Math.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Scene;
struct BehaviourClass;

// What an instantiate call resolves object paths against: relative paths start at the
// instantiated template's root object (for a scene, at the scene's top level).
struct InstantiateContext {
    Scene& scene;
    GameObject& templateRoot;
};

// Sets one field of a freshly built behaviour to the value decoded from content.
using FieldApplier = std::function<void(Behaviour&, const InstantiateContext&)>;

struct ComponentDescription {
    const BehaviourClass* type = nullptr;
    std::vector<FieldApplier> fields;
    // How many entries each list field holds, so that code can read a count from a scene
    // without instantiating it (the game's areas are the length of its stage list).
    std::map<std::string, std::size_t, std::less<>> listSizes;
};

// One object of a stored tree, as content describes it.
struct ObjectDescription {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
};

// A stored object tree that content defines and the game instantiates; a scene is one too,
// whose root's children are the scene's top-level objects.
struct Template {
    std::string name;
    std::string file;
    ObjectDescription root;
    // Set on a stage map that is read on its first use: reads it into root.
    mutable std::function<void()> readLater;

    // The tree to build, read first if it is still to be read.
    const ObjectDescription& tree() const {
        if (readLater) {
            const std::function<void()> read = std::move(readLater);
            readLater = nullptr;
            read();
        }
        return root;
    }
};

} // namespace engine
