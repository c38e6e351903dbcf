#include "engine/headless/MemoryStore.h"

namespace engine {

int MemoryStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<int>() : fallback;
}

float MemoryStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

} // namespace engine
