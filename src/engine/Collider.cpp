/*
 * Keeps a collider registered with the scene's contact system from creation to removal, with its
 * layer names resolved to the bits that system compares.
 */
#include "engine/Collider.h"

#include "engine/ContactSystem.h"
#include "engine/Scene.h"

namespace engine {

void Collider::onCreated() {
    resolveLayers();
    scene().contacts().add(*this);
}

void Collider::setLayers(std::string newLayer, NameList newIgnores) {
    layer = std::move(newLayer);
    ignores = std::move(newIgnores);
    resolveLayers();
}

void Collider::resolveLayers() {
    layerBit_ = ContactSystem::layerBit(layer);
    // Starting from zero drops layers no longer listed; an empty list ignores nothing.
    ignoreMask_ = 0;
    for (const auto& name : ignores) {
        ignoreMask_ |= ContactSystem::layerBit(name);
    }
}

void Collider::onDestroyed() {
    scene().contacts().remove(*this);
}

} // namespace engine
