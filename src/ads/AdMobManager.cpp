/*
 * Keeps at most one banner view, a service pointer paired with the id that service gave out, and
 * turns requests into calls on the engine's banner service. A request removes the old view, sizes
 * the new one from the screen width, then creates and loads it. Both operations also emit a
 * "banner" event.
 */
#include "ads/AdMobManager.h"

#include "engine/Engine.h"

namespace game {

namespace {
#ifdef SKYROTOR_AD_UNIT_ID
constexpr const char* BuildAdUnitId = SKYROTOR_AD_UNIT_ID;
#else
constexpr const char* BuildAdUnitId = "";
#endif
// Of the service's usual form, for builds that set no identifier: it shows no real advert.
constexpr const char* PlaceholderAdUnitId = "ca-app-pub-0000000000000000/0000000000";

const char* positionName(AdMobManager::Position position) {
    return position == AdMobManager::Position::Top ? "Top" : "Bottom";
}
} // namespace

// Indexed by Position's numeric value, so the order must stay Top (0), Bottom (1).
AdMobManager::AdMobManager()
    : _adPositions{engine::BannerService::Anchor::Top, engine::BannerService::Anchor::Bottom} {}

AdMobManager* AdMobManager::Instance() {
    static AdMobManager instance;
    return &instance;
}

const char* AdMobManager::AdUnitId() {
    return BuildAdUnitId[0] != '\0' ? BuildAdUnitId : PlaceholderAdUnitId;
}

void AdMobManager::Initialize(engine::Engine& engine) {
    static const std::function<void()> onInitialized = [] {};
    engine.banner().initialize(onInitialized);
}

// The old banner must go first: overwriting _bannerView would lose the only id it can be destroyed
// by. Replacing a live banner thus emits "destroy", then "request".
void AdMobManager::RequestBanner(engine::Engine& engine, Position position) {
    engine::BannerService& service = engine.banner();
    DestroyBanner(engine);
    const auto size = service.adaptiveSize(engine.display().screenWidth());
    const auto anchor = _adPositions[static_cast<std::size_t>(position)];
    _bannerView = BannerView{&service, service.create(AdUnitId(), size, anchor)};
    service.load(_bannerView->id);
    engine.events().emit("banner", {{"action", "request"}, {"position", positionName(position)}});
}

void AdMobManager::DestroyBanner(engine::Engine& engine) {
    // A banner of an engine that has since been replaced went with that engine's service.
    if (!_bannerView || _bannerView->service != &engine.banner()) {
        return;
    }
    // The id is read from the view, so the reset has to follow; once empty, a repeated call
    // returns early and emits nothing.
    engine.banner().destroy(_bannerView->id);
    _bannerView.reset();
    engine.events().emit("banner", {{"action", "destroy"}});
}

} // namespace game
