#pragma once

#include "engine/BannerService.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace game {

// The game's one banner advert over the engine's banner service. A plain object made on first
// use that outlives every scene; each call names the engine whose service it goes through.
class AdMobManager {
  public:
    enum class Position : std::int32_t { Top = 0, Bottom = 1 };

    static AdMobManager* Instance();

    // Starts the service's initialisation; nothing waits for it.
    void Initialize(engine::Engine& engine);
    // Replaces any banner by a new full-width one at the position and loads an advert into it.
    void RequestBanner(engine::Engine& engine, Position position);
    // Removes the banner last requested, if any; doing it again does nothing.
    void DestroyBanner(engine::Engine& engine);

    // The identifier sent with every banner request.
    static const char* AdUnitId();

  private:
    AdMobManager();

    struct BannerView {
        const engine::BannerService* service;
        engine::BannerService::BannerId id;
    };

    std::optional<BannerView> _bannerView;
    std::array<engine::BannerService::Anchor, 2> _adPositions;
};

} // namespace game
