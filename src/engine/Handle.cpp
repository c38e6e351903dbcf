#include "engine/Handle.h"

namespace engine {

std::vector<std::uint32_t>& HandleTable::generations() {
    static std::vector<std::uint32_t> table;
    return table;
}

std::vector<std::uint32_t>& HandleTable::freeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}

// Odd generations are live, even ones are free, so a released id never matches again.
HandleTable::Id HandleTable::acquire() {
    auto& g = generations();
    auto& f = freeSlots();
    if (!f.empty()) {
        const std::uint32_t slot = f.back();
        f.pop_back();
        return {slot, ++g[slot]};
    }
    g.push_back(1);
    return {static_cast<std::uint32_t>(g.size() - 1), 1};
}

void HandleTable::release(Id id) {
    auto& g = generations();
    if (alive(id)) {
        ++g[id.slot];
        freeSlots().push_back(id.slot);
    }
}

} // namespace engine
