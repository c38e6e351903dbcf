#pragma once

#include "engine/Template.h"

namespace engine {

// A copy of a template's tree to put inside another tree. Object paths in the copy's fields
// keep resolving from the copy's own root, not from the root of the tree it is put in.
ObjectDescription copyOfTemplate(const ObjectDescription& root);

// Wraps a field applier so that its paths resolve from the object `depth` levels above the
// object that carries the behaviour.
FieldApplier resolvingFromAncestor(FieldApplier apply, int depth);

} // namespace engine
