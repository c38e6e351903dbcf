#pragma once

#include "engine/Browser.h"

#include <string>
#include <vector>

namespace engine {

// A browser that only remembers the addresses it was asked to open.
class RecordingBrowser : public Browser {
  public:
    bool openUrl(const std::string& address) override {
        opened_.push_back(address);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

} // namespace engine
