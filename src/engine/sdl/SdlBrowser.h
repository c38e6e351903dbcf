#pragma once

#include "engine/Browser.h"

namespace engine {

// Opens addresses in the system's browser through SDL.
class SdlBrowser : public Browser {
  public:
    bool openUrl(const std::string& address) override;
};

} // namespace engine
