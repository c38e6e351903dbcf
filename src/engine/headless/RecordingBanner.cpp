/*
 * Logs the calls made to it and completes them at once, tracking which banners exist and which are
 * loaded.
 */
#include "engine/headless/RecordingBanner.h"

namespace engine {

void RecordingBanner::initialize(std::function<void()> onComplete) {
    calls_.push_back({"initialize", 0, Anchor::Top});
    if (onComplete) {
        onComplete();
    }
}

BannerService::BannerId RecordingBanner::create(const std::string& unitId, Size, Anchor anchor) {
    anchors_.push_back(anchor);
    // The id is the count after the push, so the first banner is 1 at index 0. Nothing leaves
    // anchors_, so ids are not reused.
    const auto id = static_cast<BannerId>(anchors_.size());
    shown_.insert(id);
    lastUnitId_ = unitId;
    calls_.push_back({"create", id, anchor});
    return id;
}

void RecordingBanner::load(BannerId banner) {
    calls_.push_back({"load", banner, Anchor::Top});
    // Loading a destroyed banner is logged but does not bring it back.
    if (shown_.contains(banner)) {
        loaded_.insert(banner);
    }
}

void RecordingBanner::destroy(BannerId banner) {
    calls_.push_back({"destroy", banner, Anchor::Top});
    shown_.erase(banner);
    loaded_.erase(banner);
}

std::optional<BannerService::Anchor> RecordingBanner::shownAnchor() const {
    if (loaded_.empty()) {
        return std::nullopt;
    }
    // The set is ordered, so this is the newest loaded banner by creation, not by loading.
    return anchorOf(*loaded_.rbegin());
}

BannerService::Anchor RecordingBanner::anchorOf(BannerId banner) const {
    return anchors_.at(static_cast<std::size_t>(banner - 1));
}

} // namespace engine
