#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// A banner-advert service: initialise, create a full-width banner anchored at the top or the
// bottom of the screen, load an advert into it, destroy it.
class BannerService {
  public:
    enum class Anchor { Top, Bottom };
    struct Size {
        int width = 0;
        int height = 0;
    };
    using BannerId = int;

    virtual ~BannerService() = default;
    virtual void initialize(std::function<void()> onComplete) = 0;
    // The anchored adaptive size for a banner as wide as widthPixels.
    virtual Size adaptiveSize(int widthPixels) const = 0;
    virtual BannerId create(const std::string& unitId, Size size, Anchor anchor) = 0;
    virtual void load(BannerId banner) = 0;
    // Destroying a banner twice, or one never created, does nothing.
    virtual void destroy(BannerId banner) = 0;
    // Where a loaded banner is up, if one is: the interface keeps its readouts clear of it.
    virtual std::optional<Anchor> shownAnchor() const = 0;
};

} // namespace engine
