/*
 * Finds a key's current value in values_, or null when absent.
 */
#include "engine/headless/MemoryStore.h"

namespace engine {

const nlohmann::json* MemoryStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

} // namespace engine
