/*
 * Keeps one map from class to number, so asking again for a class returns the same number.
 */
#include "engine/BehaviourKind.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

std::uint32_t BehaviourKind::numberOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    // Numbers start at 1 because numberFor reads 0 as not yet numbered.
    const auto [it, added] =
        numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size() + 1));
    if (added) {
        count_ = it->second;
    }
    return it->second;
}

} // namespace engine
