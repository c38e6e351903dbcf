#pragma once

#include <string>

namespace engine {

// Opens a web address in the system's browser.
class Browser {
  public:
    virtual ~Browser() = default;
    // False when the platform could not open it.
    virtual bool openUrl(const std::string& address) = 0;
};

} // namespace engine
