#include "engine/SmallBlocks.h"

#include <array>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define SKYROTOR_BLOCKS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYROTOR_BLOCKS_FROM_HEAP 1
#endif
#endif

namespace engine {

#if defined(SKYROTOR_BLOCKS_FROM_HEAP)

void* SmallBlocks::allocate(std::size_t size) {
    return ::operator new(size);
}

// Plain delete: clang declares the sized one only with -fsized-deallocation.
void SmallBlocks::release(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t ChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// The blocks given back, by size in granules; and the chunk that new blocks are cut from.
// Chunks are never given back (what a game has needed once it needs again); each one's first
// granule links it to the one before, so that all stay reachable.
struct Blocks {
    std::array<FreeBlock*, SmallBlocks::Largest / Granule + 1> free{};
    FreeBlock* chunks = nullptr;
    char* chunk = nullptr;
    std::size_t left = 0;
};

Blocks& blocks() {
    static Blocks all;
    return all;
}

std::size_t granules(std::size_t size) {
    return (size + Granule - 1) / Granule;
}

} // namespace

void* SmallBlocks::allocate(std::size_t size) {
    if (size == 0 || size > Largest) {
        return ::operator new(size);
    }
    Blocks& b = blocks();
    const std::size_t n = granules(size);
    if (FreeBlock* block = b.free[n]) {
        b.free[n] = block->next;
        return block;
    }
    const std::size_t bytes = n * Granule;
    if (b.left < bytes) {
        auto* chunk = static_cast<FreeBlock*>(::operator new(ChunkBytes));
        chunk->next = b.chunks;
        b.chunks = chunk;
        b.chunk = reinterpret_cast<char*>(chunk) + Granule;
        b.left = ChunkBytes - Granule;
    }
    void* block = b.chunk;
    b.chunk += bytes;
    b.left -= bytes;
    return block;
}

void SmallBlocks::release(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (size == 0 || size > Largest) {
        ::operator delete(block);
        return;
    }
    Blocks& b = blocks();
    const std::size_t n = granules(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = b.free[n];
    b.free[n] = freed;
}

#endif

} // namespace engine
