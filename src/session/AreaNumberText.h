#pragma once

#include "engine/Behaviour.h"

namespace game {

// Shows the number of the area being flown in the Text on its object: the side panel's
// readout on wide screens.
class AreaNumberText : public engine::Behaviour {
  public:
    void onUpdate() override;

  private:
    int _shown = -1;
};

} // namespace game
