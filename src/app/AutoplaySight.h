#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Scene;
} // namespace engine

namespace app {

// Something the bot watches: world x, and y from the main camera's centre (the helicopter's
// own sideways moves pan the camera, so view x would shift with them), with its motion per
// frame measured from the frame before.
struct Sighting {
    engine::Vec2 at;
    engine::Vec2 velocity;
    float radius = 0.5f;
};

// What a player sees of the play area each frame: things that hurt (enemy bodies, bosses,
// bullets, missiles whose colliders can touch the helicopter's), the ones worth shooting at,
// and pickups (items and medals).
class AutoplaySight {
  public:
    AutoplaySight();
    // player: the helicopter's collider, or nullptr to take every enemy's as a threat.
    void look(engine::Scene& scene, float cameraY, const engine::Collider* player);

    const std::vector<Sighting>& threats() const { return threats_; }
    const std::vector<Sighting>& targets() const { return targets_; }
    const std::vector<Sighting>& pickups() const { return pickups_; }

  private:
    void visit(engine::GameObject& object, float cameraY);
    Sighting sight(engine::GameObject& object, float cameraY, float radius);

    // Where an object was seen, by its handle's slot: reused from look to look, so that a
    // steady frame allocates nothing.
    struct Seen {
        std::uint32_t generation = 0;
        std::uint64_t look = 0;
        engine::Vec2 at;
    };

    std::vector<Sighting> threats_;
    std::vector<Sighting> targets_;
    std::vector<Sighting> pickups_;
    const engine::Collider* player_ = nullptr;
    bool medalsAround_ = false;
    // Motion is told from the look before.
    std::vector<Seen> seen_;
    // Handle slots a game uses at its busiest, with room (under 900 in a whole game).
    static constexpr std::size_t SeenSlots = 2048;
    std::uint64_t look_ = 0;
};

} // namespace app
