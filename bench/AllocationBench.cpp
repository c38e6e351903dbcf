// Heap allocations of a steady game frame: Stage8 flown by the bot, counted by replacing the
// global allocation functions of this binary. Prints, for each case, the allocations per frame
// over a stretch of play (mean, median, most) and exits non-zero when a frame makes more than
// the case allows. `alloc_bench [FRAMES]` (default 1200).
#include "app/Autoplay.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/GameBehaviours.h"
#include "game/LaunchOptions.h"
#include "session/GameManager.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<std::uint64_t> allocations{0};

void* allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded =
        (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

// Where the bot flies Stage8 in the thick of it, and how long it settles before the count.
constexpr float StartAtY = 100;
constexpr int SettleFrames = 600;

struct Case {
    const char* name;
    bool eventsRecorded;
    // The most allocations one frame may make.
    std::uint64_t mostPerFrame;
};

struct Counts {
    double mean = 0;
    std::uint64_t median = 0;
    std::uint64_t most = 0;
    std::uint64_t mostAt = 0;
    int framesWithNone = 0;
};

// The frames measured here: one call per frame, so that a profiler can pick them out.
[[gnu::noinline]] std::uint64_t countedFrame(engine::HeadlessEngine& headless) {
    const std::uint64_t before = allocations.load(std::memory_order_relaxed);
    headless.frames(1);
    return allocations.load(std::memory_order_relaxed) - before;
}

Counts play(const engine::Content& content, const engine::Registry& registry, const Case& c,
            int frames) {
    game::LaunchOptions options;
    options.stage = "Stage8";
    options.at = StartAtY;
    options.invincible = true;
    options.autoplay = true;
    game::LaunchOptions::set(options);
    engine::HeadlessEngine headless(content, registry);
    headless.audio().setRecording(false);
    app::Autoplay bot(headless.engine());
    headless->input().setSource([&bot] { return bot.next(); });
    headless->events().setRecording(c.eventsRecorded);
    headless->loadSceneNow("GameScene");
    headless.frames(SettleFrames);
    std::vector<std::uint64_t> perFrame;
    perFrame.reserve(static_cast<std::size_t>(frames));
    Counts counts;
    for (int i = 0; i < frames; ++i) {
        // What listens takes the frame's events and lets them go, as the whole-game run does.
        headless->events().clearRecorded();
        const std::uint64_t made = countedFrame(headless);
        if (made > counts.most) {
            counts.most = made;
            counts.mostAt = headless->clock().frame();
        }
        counts.framesWithNone += made == 0 ? 1 : 0;
        perFrame.push_back(made);
    }
    std::uint64_t total = 0;
    for (const std::uint64_t made : perFrame) {
        total += made;
    }
    counts.mean = static_cast<double>(total) / frames;
    std::nth_element(perFrame.begin(), perFrame.begin() + frames / 2, perFrame.end());
    counts.median = perFrame[static_cast<std::size_t>(frames / 2)];
    headless->input().setSource(nullptr);
    game::LaunchOptions::set({});
    return counts;
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1200;
    engine::Registry registry;
    engine::registerEngineBehaviours(registry);
    game::registerGameBehaviours(registry);
    engine::Content content;
    const auto faults = engine::loadContent(SKYROTOR_SOURCE_DIR "/content", registry, content);
    if (!faults.empty()) {
        std::fprintf(stderr, "%s\n", faults.front().c_str());
        return 1;
    }
    // Shots, sparks, explosions, the units a wave releases and their first sounds are made
    // without the heap, and the scratch lists start with room for a busy screen: a steady
    // frame takes nothing from it. Recorded events may grow the log's own list.
    const Case cases[] = {{"events recorded", true, 5}, {"nothing listens", false, 0}};
    bool within = true;
    for (const Case& c : cases) {
        const Counts counts = play(content, registry, c, frames);
        std::printf("Stage8 with the bot, %s: %d frames, allocations a frame: mean %.2f, median "
                    "%llu, most %llu (frame %llu), %d frames with none\n",
                    c.name, frames, counts.mean, static_cast<unsigned long long>(counts.median),
                    static_cast<unsigned long long>(counts.most),
                    static_cast<unsigned long long>(counts.mostAt), counts.framesWithNone);
        within = within && counts.most <= c.mostPerFrame;
    }
    return within ? 0 : 1;
}
