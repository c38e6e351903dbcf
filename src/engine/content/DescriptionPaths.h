#pragma once

#include "engine/FieldCodec.h"
#include "engine/Template.h"

#include <string>
#include <vector>

namespace engine {

// The object a path names from root, as GameObject::find resolves it once built: "" or "." is
// root itself, "A/B" is B under A; nullptr when there is none.
const ObjectDescription* findDescription(const ObjectDescription& root, const std::string& path);

// Faults on each path that names no object of the finished tree, or an object without the
// behaviour the field needs.
void verifyPaths(const ObjectDescription& root, const std::vector<PathCheck>& checks,
                 std::vector<std::string>& errors);

} // namespace engine
