#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/EngineBehaviours.h"
#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/headless/ResidentMemory.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// A small template: a sprite and a circle collider with one child sprite, like a shot.
engine::Template smallTemplate(const engine::Registry& registry) {
    engine::Template t;
    t.name = "Small";
    t.root.name = "Small";
    t.root.components.push_back({registry.find("Sprite"), {}, {}});
    t.root.components.push_back({registry.find("CircleCollider"), {}, {}});
    engine::ObjectDescription child;
    child.name = "Shadow";
    child.position = {0.2f, -0.2f, 0};
    child.components.push_back({registry.find("Sprite"), {}, {}});
    t.root.children.push_back(child);
    return t;
}

struct Churn {
    engine::Content content;
    engine::Registry registry;
    std::unique_ptr<engine::HeadlessEngine> headless;
    engine::Template small;
    std::vector<engine::GameObject*> made;

    Churn() {
        engine::registerEngineBehaviours(registry);
        small = smallTemplate(registry);
        headless = std::make_unique<engine::HeadlessEngine>(content, registry);
        (*headless)->startEmptyScene("Bench");
        made.reserve(500);
    }

    // 500 made and 500 destroyed, then the frame that removes them. They stand two units apart,
    // as shots and bullets do, so that the frame measures making and removing, not contacts.
    void frame() {
        engine::Scene& scene = *(*headless)->scene();
        made.clear();
        for (int i = 0; i < 500; ++i) {
            const engine::Vec3 at{static_cast<float>(i % 25) * 2, static_cast<float>(i / 25) * 2,
                                  0};
            made.push_back(&scene.instantiate(small, at, 0));
        }
        for (engine::GameObject* o : made) {
            scene.destroy(*o);
        }
        headless->frames(1);
    }
};

void BM_InstantiateAndDestroyFiveHundred(benchmark::State& state) {
    Churn churn;
    for (auto _ : state) {
        churn.frame();
    }
}
BENCHMARK(BM_InstantiateAndDestroyFiveHundred)->Unit(benchmark::kMillisecond);

// Memory before and after 10,000 such frames: it must not grow.
void BM_ChurnMemoryOverTenThousandFrames(benchmark::State& state) {
    for (auto _ : state) {
        Churn churn;
        // The allocator settles in the first frames; growth after that would be a leak.
        for (int i = 0; i < 100; ++i) {
            churn.frame();
        }
        const auto before = engine::residentKilobytes();
        for (int i = 0; i < 10000; ++i) {
            churn.frame();
        }
        const auto after = engine::residentKilobytes();
        state.counters["rss_before_kB"] = static_cast<double>(before);
        state.counters["rss_after_kB"] = static_cast<double>(after);
    }
}
BENCHMARK(BM_ChurnMemoryOverTenThousandFrames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
