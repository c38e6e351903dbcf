#pragma once

#include "ground/CannonController.h"

namespace game {

// A turret that stands on the ground (or on a boss): it only acts once the camera has come
// within the appearance border, takes the player's shots itself, awake or not, and goes
// silently once far below the view.
class GroundCannonController : public CannonController {
  public:
    void onUpdate() override;
    void onContact(engine::GameObject& other) override;

  protected:
    // Standing turrets announce themselves with a "spawn" event when they wake; a boss's do not.
    explicit GroundCannonController(bool announcesSpawn = true) : _announcesSpawn(announcesSpawn) {}

  private:
    bool _announcesSpawn;
    bool _isAwake = false;
};

} // namespace game
