#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Objects and behaviours each hold a slot here; a slot's generation changes when its owner goes,
// so a Ref can tell that its target is gone without owning it.
class HandleTable {
  public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    static Id acquire();
    static void release(Id id);
    static bool alive(Id id) {
        return id.slot < generations_.size() && generations_[id.slot] == id.generation &&
               (id.generation & 1u) == 1u;
    }

  private:
    // Constant-initialised, so they exist before and outlast every object that holds a slot.
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;
};

// A non-owning reference to an object or behaviour that reads as absent once its target is gone.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(T* target) : target_(target) { // NOLINT: implicit on purpose, like a pointer
        if (target_ != nullptr) {
            id_ = target_->handleId();
        }
    }

    T* get() const { return target_ != nullptr && HandleTable::alive(id_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T* target_ = nullptr;
    HandleTable::Id id_;
};

} // namespace engine
