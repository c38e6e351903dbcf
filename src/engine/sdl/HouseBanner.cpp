/*
 * Keeps banners in a map under rising ids: they start unloaded, loading marks them, and the loaded
 * one with the lowest id decides the anchor shown.
 */
#include "engine/sdl/HouseBanner.h"

namespace engine {

void HouseBanner::initialize(std::function<void()> onComplete) {
    if (onComplete) {
        onComplete();
    }
}

BannerService::BannerId HouseBanner::create(const std::string&, Size, Anchor anchor) {
    const BannerId id = next_++;
    banners_[id] = {anchor, false};
    return id;
}

void HouseBanner::load(BannerId banner) {
    // An id that was never created or already destroyed is ignored.
    if (auto it = banners_.find(banner); it != banners_.end()) {
        it->second.loaded = true;
    }
}

std::optional<BannerService::Anchor> HouseBanner::shownAnchor() const {
    for (const auto& [id, banner] : banners_) {
        if (banner.loaded) {
            return banner.anchor;
        }
    }
    return std::nullopt;
}

} // namespace engine
