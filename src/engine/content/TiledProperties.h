#pragma once

#include "engine/content/ObjectDescriptionReader.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Sets fields of the root components of desc from the map editor's custom properties
// ([{"name", "type", "value"}]): "field" goes to the first component that has the field,
// "Class.field" to the first component of that class. A property that lands nowhere is a fault.
// Object paths in the values resolve from desc's own root.
void applyTiledProperties(ObjectDescription& desc, const nlohmann::json& properties,
                          ObjectDescriptionReader& reader, const std::string& place);

} // namespace engine
