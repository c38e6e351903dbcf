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
    // Standing turrets announce themselves with a "spawn" event; a boss's do not.
    explicit GroundCannonController(bool announcesSpawn = true) : _announcesSpawn(announcesSpawn) {}

  private:
    // The "spawn" event, once: when the turret wakes or is first hit.
    void Announce();

    bool _announcesSpawn;
    bool _isAnnounced = false;
};

} // namespace game
