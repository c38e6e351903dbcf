#pragma once

#include "engine/BannerService.h"

#include <map>
#include <optional>

namespace engine {

// The build's own banner service: no advertising network, the game shows its own strip
// where an advert would be. Remembers where the loaded banner is anchored.
class HouseBanner : public BannerService {
  public:
    void initialize(std::function<void()> onComplete) override;
    // As tall as the strip's picture (128 x 20) is at that width.
    Size adaptiveSize(int widthPixels) const override {
        return {widthPixels, widthPixels * 20 / 128};
    }
    BannerId create(const std::string& unitId, Size size, Anchor anchor) override;
    void load(BannerId banner) override;
    void destroy(BannerId banner) override { banners_.erase(banner); }

    std::optional<Anchor> shownAnchor() const override;

  private:
    struct Banner {
        Anchor anchor;
        bool loaded;
    };
    std::map<BannerId, Banner> banners_;
    BannerId next_ = 1;
};

} // namespace engine
