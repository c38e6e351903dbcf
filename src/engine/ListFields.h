#pragma once

#include "engine/Template.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One behaviour's list field as content set it: the object's path from the tree's top level
// ("Canvas/PracticePanel") and the list's length, 0 when content left the field unset.
struct ListField {
    std::string objectPath;
    std::size_t size = 0;
};

// The field on every behaviour of the class named className in the tree, depth first.
std::vector<ListField> listFields(const Template& tree, std::string_view className,
                                  std::string_view field);

} // namespace engine
