#include "engine/Handle.h"

namespace engine {

// Odd generations are live, even ones are free, so a released id never matches again.
HandleTable::Id HandleTable::acquire() {
    auto& g = generations_;
    auto& f = freeSlots_;
    if (!f.empty()) {
        const std::uint32_t slot = f.back();
        f.pop_back();
        return {slot, ++g[slot]};
    }
    g.push_back(1);
    // Room for every slot to be freed, grown with the table, so that a release never grows it.
    if (f.capacity() < g.capacity()) {
        f.reserve(g.capacity());
    }
    return {static_cast<std::uint32_t>(g.size() - 1), 1};
}

void HandleTable::release(Id id) {
    if (alive(id)) {
        ++generations_[id.slot];
        freeSlots_.push_back(id.slot);
    }
}

} // namespace engine
