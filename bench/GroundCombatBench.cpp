#include "AirCrowd.h"
#include "GameInFlight.h"
#include "engine/GameObject.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/LaunchOptions.h"
#include "ground/CannonController.h"
#include "ground/GroundEnemyController.h"
#include "session/GameManager.h"
#include "weapons/Cannon.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr int StandingTurrets = 24;
constexpr int Vehicles = 24;
constexpr int Objects = 8;

// Keeps the ground in view busier than the ground test stage ever is: standing turrets of
// both kinds, vehicles of every template and the boat driving about with their turrets, and
// destroyable objects, all in the stage around the camera; whatever was destroyed or drove
// off is replaced before the next measured frame.
class GroundCrowd {
  public:
    GroundCrowd(const GameContent& content, engine::Engine& engine) : engine_(&engine) {
        for (const char* name : {"GroundCannon1", "GroundCannon2"}) {
            turretTypes_.push_back(&content.find(name));
        }
        for (int family = 1; family <= 4; ++family) {
            for (int tier = 1; tier <= 4; ++tier) {
                vehicleTypes_.push_back(&content.find("GroundEnemy" + std::to_string(family) + "_" +
                                                      std::to_string(tier)));
            }
        }
        vehicleTypes_.push_back(&content.find("GroundEnemy5"));
        vehicleTypes_.push_back(&content.find("BoatEnemy"));
        for (const char* name : {"Building1", "Building2", "FuelTank", "Hut"}) {
            objectTypes_.push_back(&content.find(name));
        }
        turrets_.resize(StandingTurrets);
        vehicles_.resize(Vehicles);
        objects_.resize(Objects);
    }

    void refill() {
        const game::GameManager& session = *game::GameManager::Instance();
        const float cameraY = session.MainCamera()->position().y;
        engine::GameObject* stage = session.CurrentStage();
        auto& random = engine_->random();
        auto place = [&](std::vector<engine::Ref<engine::GameObject>>& slots,
                         const std::vector<const engine::Template*>& types) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (slots[i].get() == nullptr) {
                    const engine::Vec3 at{random.range(-6.0f, 6.0f),
                                          cameraY + random.range(-5.0f, 7.5f), 0};
                    slots[i] =
                        &engine_->scene()->instantiate(*types[i % types.size()], at, 0, stage);
                }
            }
        };
        place(turrets_, turretTypes_);
        place(objects_, objectTypes_);
        place(vehicles_, vehicleTypes_);
        for (auto& slot : vehicles_) {
            auto* vehicle = slot.get()->getComponent<game::GroundEnemyController>();
            if (vehicle->MoveSpeed() == 0) { // just placed
                vehicle->SetMoveSpeed(0.5f);
                vehicle->SetMoveDirectionDegree(90.0f * static_cast<float>(random.range(0, 4)));
            }
        }
    }

    // Standing turrets that have fired within their last cooldown.
    int turretsFiring() const {
        int firing = 0;
        for (const auto& slot : turrets_) {
            const engine::GameObject* turret = slot.get();
            const game::Cannon* gun =
                turret != nullptr ? turret->getComponent<game::CannonController>()->GetCannon()
                                  : nullptr;
            firing += gun != nullptr && gun->IsBurstShooting() ? 1 : 0;
        }
        return firing;
    }

  private:
    engine::Engine* engine_;
    std::vector<const engine::Template*> turretTypes_;
    std::vector<const engine::Template*> vehicleTypes_;
    std::vector<const engine::Template*> objectTypes_;
    std::vector<engine::Ref<engine::GameObject>> turrets_;
    std::vector<engine::Ref<engine::GameObject>> vehicles_;
    std::vector<engine::Ref<engine::GameObject>> objects_;
};

// One frame of the ground test stage with the ground crowd above, every turret turning to the
// helicopter and firing, and the air crowd of the air combat benchmark on top: 1,500 enemy
// bullets, 60 air enemies and the helicopter at full power, with all their contacts.
void BM_GroundCombatFrame(benchmark::State& state) {
    const GameContent content;
    game::LaunchOptions options;
    options.stage = "groundtest";
    options.invincible = true;
    game::LaunchOptions::set(options);
    engine::HeadlessEngine headless(content.content, content.registry);
    startFiringAtFullPower(headless);
    GroundCrowd ground(content, headless.engine());
    AirCrowd air(content, headless.engine());
    for (int i = 0; i < 60; ++i) {
        ground.refill();
        air.refill();
        headless.frames(1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        ground.refill();
        air.refill();
        state.ResumeTiming();
        headless.frames(1);
    }
    state.counters["turrets_firing"] = ground.turretsFiring();
    state.counters["stage_objects"] =
        static_cast<double>(game::GameManager::Instance()->CurrentStage()->childCount());
    game::LaunchOptions::set({});
}
BENCHMARK(BM_GroundCombatFrame)->Unit(benchmark::kMicrosecond);

} // namespace
