/*
 * Offers one call that registers the whole set of bosses.
 */
#pragma once

namespace engine {
class Registry;
}

namespace game {

void registerBosses(engine::Registry& registry);

} // namespace game
