#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "playfield/Spawner.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
template <class C> class ClassBuilder;
class GameObject;
class Registry;
struct Template;
} // namespace engine

namespace game {

class WaveRecord;

// What the ground and boat waves share: placed in a stage, the wave waits for the camera, then
// releases a fixed number of vehicles one by one from ahead (riding the sky area, so that they
// all appear at one place on the screen) or from a side (staying on the ground), gives each
// its speed, heading and the wave it belongs to, and removes itself after the last. The vehicles
// belong to the stage; when the player destroys them all, the last drops a power-up item.
class VehicleWave : public playfield::Spawner {
  public:
    enum class AppearancePosition : std::int32_t { Forward = 0, Left = 1, Right = 2 };
    enum class AppearanceType : std::int32_t { Point = 0, Random = 1 };
    struct SpawnPoint {
        engine::Vec3 position;
        float moveDirectionDegree;
    };

    ~VehicleWave() override;

    bool IsRunning() const { return _isRunning; }
    int DestroyedCount() const;
    // Where the next vehicle comes out and where it heads, from the spawner's position now.
    SpawnPoint SpawnPointNow();

    void DestroyedAction(engine::Vec3 destroyedPosition);
    engine::Sequence ShowEnemyCoroutine(engine::Ref<engine::GameObject> parentTransform);

    void onCreated() override;
    void onUpdate() override;

  protected:
    // kind: the events' kind of its vehicles; waveName: the "wave" event's type.
    VehicleWave(std::string kind, std::string waveName);

    // The template of the next vehicle, or nullptr to release none this time.
    virtual const engine::Template* NextPrefab() = 0;

  private:
    template <class T>
    friend engine::ClassBuilder<T> registerVehicleWave(engine::Registry&, const char*);

    void Release(engine::GameObject* parent);

    const engine::Template* _itemPrefab = nullptr;
    float _moveSpeed = 0;
    int _enemyCount = 0;
    float _interval = 0;
    AppearancePosition _appearancePosition = AppearancePosition::Forward;
    AppearanceType _appearanceType = AppearanceType::Point;
    float _randomPositionRange = 0;
    bool _isRunning = false;
    std::string _kind;
    std::string _waveName;
    std::shared_ptr<WaveRecord> _wave;
};

} // namespace game
