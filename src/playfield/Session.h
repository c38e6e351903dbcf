#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PlayerController;
}

namespace game::playfield {

// What the units of the playfield need of the running session; each is nullptr (or does
// nothing) while no game scene is loaded.
engine::GameObject* skyArea();
engine::GameObject* player();
PlayerController* playerController();
void addScore(int points);

} // namespace game::playfield
