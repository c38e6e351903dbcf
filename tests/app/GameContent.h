/*
 * Gives tests one shared, read-only copy of the real content, loaded from the source tree on the
 * first call to get().
 */
#pragma once

#include "engine/Content.h"
#include "engine/EngineBehaviours.h"
#include "engine/Registry.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

// The game's own content with every behaviour registered, loaded once for all tests.
struct GameContent {
    engine::Registry registry;
    engine::Content content;

    static const GameContent& get() {
        static const std::unique_ptr<GameContent> loaded = [] {
            auto c = std::make_unique<GameContent>();
            // Both sets of behaviours are registered before loading, because loadContent is handed
            // the registry.
            engine::registerEngineBehaviours(c->registry);
            game::registerGameBehaviours(c->registry);
            const auto dir = std::filesystem::path(__FILE__).parent_path() / "../../content";
            const auto faults = engine::loadContent(dir.string(), c->registry, c->content);
            // The message is evaluated only on failure, so front() is never called on an empty
            // list.
            EXPECT_TRUE(faults.empty()) << faults.front();
            return c;
        }();
        return *loaded;
    }
};
