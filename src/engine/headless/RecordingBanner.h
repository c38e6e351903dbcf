#pragma once

#include "engine/BannerService.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// A banner service that only remembers what it was asked, for tests and headless runs.
class RecordingBanner : public BannerService {
  public:
    struct Call {
        std::string what; // "initialize", "create", "load", "destroy"
        BannerId banner = 0;
        Anchor anchor = Anchor::Top;
    };

    void initialize(std::function<void()> onComplete) override;
    Size adaptiveSize(int widthPixels) const override { return {widthPixels, 50}; }
    BannerId create(const std::string& unitId, Size size, Anchor anchor) override;
    void load(BannerId banner) override;
    void destroy(BannerId banner) override;
    std::optional<Anchor> shownAnchor() const override;

    const std::vector<Call>& calls() const { return calls_; }
    // Banners created and not yet destroyed.
    const std::set<BannerId>& shown() const { return shown_; }
    Anchor anchorOf(BannerId banner) const;
    const std::string& lastUnitId() const { return lastUnitId_; }

  private:
    std::vector<Call> calls_;
    std::set<BannerId> shown_;
    std::set<BannerId> loaded_;
    std::vector<Anchor> anchors_;
    std::string lastUnitId_;
};

} // namespace engine
