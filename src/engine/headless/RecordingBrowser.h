#pragma once

#include "engine/Browser.h"

#include <string>
#include <vector>

namespace engine {

// A browser that only remembers the addresses it was asked to open, and says it opened them
// unless told it cannot.
class RecordingBrowser : public Browser {
  public:
    bool openUrl(const std::string& address) override {
        opened_.push_back(address);
        return opens_;
    }
    void setOpens(bool opens) { opens_ = opens; }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
    bool opens_ = true;
};

} // namespace engine
