/*
 * Copies a template's tree and wraps its field appliers, so that when one runs it climbs from its
 * own object to the copy's root and uses that as the context's root.
 */
#include "engine/content/TemplateCopy.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace engine {

FieldApplier resolvingFromAncestor(FieldApplier apply, int depth) {
    return [apply = std::move(apply), depth](Behaviour& b, const InstantiateContext& ctx) {
        GameObject* root = &b.gameObject();
        for (int i = 0; i < depth && root->parent() != nullptr; ++i) {
            root = root->parent();
        }
        apply(b, InstantiateContext{ctx.scene, *root});
    };
}

namespace {

// Depth is 0 at the copy's root, 1 for its children, and so on. In nested copies the innermost
// wrapper runs last, so its root wins.
void rebase(ObjectDescription& desc, int depth) {
    for (auto& component : desc.components) {
        for (auto& field : component.fields) {
            field = resolvingFromAncestor(std::move(field), depth);
        }
    }
    for (auto& child : desc.children) {
        rebase(child, depth + 1);
    }
}

} // namespace

ObjectDescription copyOfTemplate(const ObjectDescription& root) {
    ObjectDescription copy = root;
    rebase(copy, 0);
    return copy;
}

} // namespace engine
