/*
 * Ties a handle id to each behaviour's lifetime and reaches the scene, engine and sequences
 * through the owning object.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Behaviour::Behaviour() : id_(HandleTable::acquire()) {}

Behaviour::Behaviour(Drawing drawing) : Behaviour() {
    drawing_ = drawing;
}

Behaviour::~Behaviour() {
    HandleTable::release(id_);
}

// object_ is null until the behaviour is attached, so this, engine() and the sequence calls must
// not run in a constructor.
Scene& Behaviour::scene() const {
    return object_->scene();
}

Engine& Behaviour::engine() const {
    return object_->scene().engine();
}

void Behaviour::startSequence(Sequence sequence) {
    scene().sequences().start(*this, std::move(sequence));
}

void Behaviour::stopAllSequences() {
    scene().sequences().stopAll(*this);
}

} // namespace engine
