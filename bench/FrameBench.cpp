#include "engine/Collider.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/headless/HeadlessEngine.h"

#include <benchmark/benchmark.h>

namespace {

// Drifts back and forth along x, as enemies and shots do.
class Drifter : public engine::Behaviour {
  public:
    float speed = 0.5f;
    void onUpdate() override {
        auto& object = gameObject();
        object.translate({speed * engine().clock().delta(), 0, 0});
        if (object.localPosition().x > 30 || object.localPosition().x < -30) {
            speed = -speed;
        }
    }
};

// 2,000 moving objects under one parent, each with a circle collider; 200 of them sit on
// top of a neighbour so that contacts keep happening.
void BM_FrameWithTwoThousandColliders(benchmark::State& state) {
    engine::Content content;
    engine::Registry registry;
    engine::HeadlessEngine headless(content, registry);
    engine::Scene& scene = headless->startEmptyScene("Bench");
    engine::GameObject& parent = scene.createObject("Swarm");
    constexpr int Count = 2000;
    constexpr int Overlapping = 200;
    for (int i = 0; i < Count; ++i) {
        engine::GameObject& o = scene.createObject("Unit" + std::to_string(i), &parent);
        const int column = i % 50;
        const int row = i / 50;
        const bool overlaps = i < Overlapping;
        o.setLocalPosition({static_cast<float>(column) * 1.2f - 30 + (overlaps ? 0.6f : 0),
                            static_cast<float>(row) * 1.2f + (overlaps ? 0.6f : 0), 0});
        o.addComponent<engine::CircleCollider>().radius = 0.4f;
        o.addComponent<Drifter>().speed = i % 2 == 0 ? 0.5f : -0.5f;
    }
    headless.frames(1);
    for (auto _ : state) {
        headless.frames(1);
    }
    state.counters["objects"] = Count;
}
BENCHMARK(BM_FrameWithTwoThousandColliders)->Unit(benchmark::kMillisecond);

} // namespace
