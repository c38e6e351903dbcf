/*
 * Releases a wave of vehicles at intervals once its spawner has appeared, leaving the choice of
 * template to NextPrefab in the derived class. onCreated sets up the shared wave record, onUpdate
 * starts the sequence once, and each release picks a spawn point, creates the vehicle and hands it
 * its heading, speed and record. The spawner destroys itself when the sequence ends.
 */
#include "waves/VehicleWave.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "ground/GroundEnemyController.h"
#include "playfield/Borders.h"
#include "playfield/Session.h"
#include "playfield/WaveRecord.h"

namespace game {

namespace {
// Headings in degrees, with 0 to the right and 180 to the left; 270 is down, so angles run
// anticlockwise.
constexpr float Down = 270;
constexpr float ToTheRight = 0;
constexpr float ToTheLeft = 180;
} // namespace

// The kind labels spawn events and is passed to each vehicle, while the wave name goes to the wave
// record.
VehicleWave::VehicleWave(std::string kind, std::string waveName)
    : _kind(std::move(kind)), _waveName(std::move(waveName)) {}

VehicleWave::~VehicleWave() = default;

int VehicleWave::DestroyedCount() const {
    return _wave ? _wave->DestroyedCount() : 0;
}

void VehicleWave::onCreated() {
    // The size is fixed by content, so the record knows it before the first vehicle is out.
    _wave = std::make_shared<WaveRecord>(scene(), _itemPrefab, _waveName);
    _wave->SetAppearanceCount(_enemyCount);
}

void VehicleWave::onUpdate() {
    if (_isRunning) {
        return;
    }
    engine::GameObject& self = gameObject();
    if (!playfield::hasAppeared(self)) {
        return;
    }
    _isRunning = true;
    // Has to be read before the spawner is moved to the sky area below, or the vehicles would be
    // parented there and not to the stage.
    engine::GameObject* stage = self.parent();
    // Only Forward spawners move to the sky area; Left and Right ones keep their parent.
    if (_appearancePosition == AppearancePosition::Forward) {
        if (engine::GameObject* skyArea = playfield::skyArea()) {
            self.setParent(skyArea, true);
        }
    }
    // Passed as a Ref because the stage may be destroyed while the sequence waits between
    // vehicles.
    startSequence(ShowEnemyCoroutine(engine::Ref<engine::GameObject>(stage)));
}

engine::Sequence VehicleWave::ShowEnemyCoroutine(engine::Ref<engine::GameObject> parentTransform) {
    // A stage-less spawner (at the top level) keeps its vehicles at the top level too.
    const bool atTopLevel = !parentTransform;
    for (int i = 0; i < _enemyCount; ++i) {
        engine::GameObject* parent = parentTransform.get();
        // A null parent is fine if there was none at the start. If there was one and it has gone
        // since, the rest of the wave is dropped.
        if (parent == nullptr && !atTopLevel) {
            break;
        }
        Release(parent);
        // The wait falls only between vehicles, so the spawner goes right after the last one. A
        // count of zero releases nothing and removes it at once.
        if (i < _enemyCount - 1) {
            co_await engine::WaitSeconds{_interval};
        }
    }
    scene().destroy(gameObject());
}

// Read again for each vehicle, so the point follows the spawner. At the sides a random offset only
// lowers the start: height 10 with a range of 4 gives 6 to 10.
VehicleWave::SpawnPoint VehicleWave::SpawnPointNow() {
    const engine::Vec3 here = gameObject().position();
    const bool random = _appearanceType == AppearanceType::Random;
    engine::Random& dice = engine().random();
    switch (_appearancePosition) {
    case AppearancePosition::Left:
        return {{-playfield::AppearanceBorderX,
                 random ? here.y - dice.range(0.0f, _randomPositionRange) : here.y, 0},
                ToTheRight};
    case AppearancePosition::Right:
        return {{playfield::AppearanceBorderX,
                 random ? here.y - dice.range(0.0f, _randomPositionRange) : here.y, 0},
                ToTheLeft};
    case AppearancePosition::Forward:
        break;
    }
    // Forward spreads to both sides: x 1 with a range of 2 gives -1 to 3.
    if (random) {
        return {{here.x + dice.range(-_randomPositionRange, _randomPositionRange), here.y, 0},
                Down};
    }
    return {here, Down};
}

void VehicleWave::Release(engine::GameObject* parent) {
    // Drawn before the template. Both may take numbers from the engine's random source, so
    // swapping the two calls changes what each one gets.
    const SpawnPoint spawn = SpawnPointNow();
    const engine::Template* prefab = NextPrefab();
    if (prefab == nullptr) {
        return;
    }
    engine::GameObject& unit = scene().instantiate(*prefab, spawn.position, 0, parent);
    // A template without this controller is still created and reported, but gets no heading, speed
    // or record.
    if (auto* vehicle = unit.getComponent<GroundEnemyController>()) {
        vehicle->SetEventNames(_kind, prefab->name);
        vehicle->SetMoveDirectionDegree(spawn.moveDirectionDegree);
        vehicle->SetMoveSpeed(_moveSpeed);
        vehicle->SetWave(_wave);
    }
    engine().events().emit("spawn", {{"kind", _kind},
                                     {"type", prefab->name},
                                     {"x", spawn.position.x},
                                     {"y", spawn.position.y}});
}

// Relies on the record that onCreated makes, so it must not be called earlier.
void VehicleWave::DestroyedAction(engine::Vec3 destroyedPosition) {
    _wave->UnitDestroyed(destroyedPosition);
}

} // namespace game
