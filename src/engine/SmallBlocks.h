#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Memory for the engine's many small, short-lived pieces (objects, their lists, behaviours,
// the frames of sequences): a block given back is kept with those of its size and handed out
// again, so that a game in steady play takes nothing new from the heap. Like the handle
// table, it is the engine's own global, for one thread. Builds with AddressSanitizer go
// straight to the heap, so that every use after a free is still caught.
class SmallBlocks {
  public:
    // Blocks above this many bytes come from the heap, as usual.
    static constexpr std::size_t Largest = 1024;

    static void* allocate(std::size_t size);
    static void release(void* block, std::size_t size) noexcept;
};

// A standard allocator over SmallBlocks, for the containers of those pieces.
template <class T> struct SmallBlockAllocator {
    using value_type = T;

    SmallBlockAllocator() = default;
    template <class U> SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlocks::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallBlocks::release(p, n * sizeof(T)); }

    friend bool operator==(const SmallBlockAllocator&, const SmallBlockAllocator&) { return true; }
};

} // namespace engine
