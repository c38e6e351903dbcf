/*
 * Flies the same boss fight with shake and flash on full and then off, and demands identical
 * events and bot input from both. Engine and bot get the same seeds each time, so the stored
 * setting is the one difference between the runs.
 */
#include "playfield/ShakeAndFlash.h"

#include "GameContent.h"
#include "app/Autoplay.h"
#include "bosses/BossController.h"
#include "engine/Camera.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/LaunchOptions.h"
#include "player/PlayerController.h"
#include "session/GameManager.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// What a boss fight flown by the bot gives: every event, the bot's finger frame by frame, and
// how far the picture was shaken.
struct Fight {
    std::vector<nlohmann::json> events;
    std::vector<engine::Input::Sample> finger;
    float mostShake = 0;
};

// The launch options are global state: they are set before the scene loads and put back to their
// defaults at the end, so that later tests do not start in this stage.
Fight flyBossFight(game::ShakeAndFlash choice) {
    game::LaunchOptions options;
    options.stage = "bosstest1";
    options.at = 30;
    options.invincible = true;
    options.autoplay = true;
    game::LaunchOptions::set(options);
    game::GameManager::SetDifficulty(game::GameManager::GameDifficulty::Normal);
    engine::HeadlessEngine headless(GameContent::get().content, GameContent::get().registry, 5);
    engine::Engine& engine = headless.engine();
    headless.memoryStore().setInt(game::ShakeAndFlashSetting::Key, static_cast<int>(choice));
    app::Autoplay bot(engine, 5);
    Fight fight;
    // Keeps each sample as it is handed to the engine, so a bot that reacted to the shaken picture
    // would show up as a different list.
    engine.input().setSource([&] {
        fight.finger.push_back(bot.next());
        return fight.finger.back();
    });
    engine.events().setRecording(true);
    engine.loadSceneNow("GameScene");
    // At full power, so that the fight ends within the run.
    game::GameManager::Instance()->GetPlayerController()->SetPowerUpLevel(5);
    // Through the boss's death and a little beyond, or a minute and a half at most.
    int afterDeath = -1;
    // afterDeath is -1 while the boss lives, becomes 120 on the frame its destruction is recorded,
    // and ends the loop at 0, which gives 120 more frames.
    for (int frame = 0; frame < 5400 && afterDeath != 0; ++frame) {
        headless.frames(1);
        const engine::Vec2 offset = engine::Camera::main(*engine.scene())->drawOffset;
        fight.mostShake = std::max({fight.mostShake, std::abs(offset.x), std::abs(offset.y)});
        // The check for an empty list must come first, since back() on an empty vector is
        // undefined.
        if (afterDeath < 0 && !engine.events().recorded("boss").empty() &&
            engine.events().recorded("boss").back()["action"] == "destroyed") {
            afterDeath = 120;
        } else if (afterDeath > 0) {
            --afterDeath;
        }
    }
    fight.events = engine.events().recorded();
    game::LaunchOptions::set({});
    return fight;
}

TEST(ShakeAndFlashTest, TheSettingChangesThePictureNeverTheGame) {
    const Fight full = flyBossFight(game::ShakeAndFlash::Full);
    const Fight off = flyBossFight(game::ShakeAndFlash::Off);
    // Without a destroyed boss the two runs could agree without the big shake ever having been
    // tried.
    ASSERT_TRUE(std::any_of(full.events.begin(), full.events.end(), [](const nlohmann::json& e) {
        return e["event"] == "boss" && e["action"] == "destroyed";
    })) << "the bot won the fight";
    EXPECT_GE(full.mostShake, 4) << "the boss's death shook the picture";
    EXPECT_EQ(off.mostShake, 0);
    EXPECT_EQ(off.events, full.events);
    EXPECT_EQ(off.finger, full.finger) << "the bot decided alike";
}

} // namespace
