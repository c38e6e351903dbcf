/*
 * Plays a complete game without a window: it sets the shared launch options, steps a headless
 * engine one frame at a time with the bot as its input, and empties the event log after each step.
 * Every event goes into a digest and a count, while the watcher gets just the chosen ones. The
 * loop ends on the title screen or at the frame limit, and then the earlier launch options are put
 * back.
 */
#include "app/WholeGame.h"

#include "ads/AdMobManager.h"
#include "app/Autoplay.h"
#include "engine/headless/HeadlessEngine.h"
#include "game/LaunchOptions.h"
#include "replay/Fnv1a.h"
#include "session/GameManager.h"

#include <algorithm>
#include <chrono>

namespace app {

WholeGameResult playWholeGame(const engine::Content& content, const engine::Registry& registry,
                              const WholeGameOptions& options, const WholeGameWatcher& onEvent,
                              const std::function<void(engine::Engine&)>& afterFrame) {
    game::LaunchOptions launch;
    launch.invincible = options.invincible;
    launch.autoplay = true;
    launch.stage = options.firstStage;
    // The game reads these options through shared state, not through the engine, so the caller's
    // are kept here and restored at the end.
    const game::LaunchOptions before = game::LaunchOptions::current();
    game::LaunchOptions::set(launch);
    game::GameManager::SetDifficulty(
        static_cast<game::GameManager::GameDifficulty>(options.difficulty));

    engine::HeadlessEngine headless(content, registry, options.seed);
    engine::Engine& engine = headless.engine();
    headless.audio().setRecording(false);
    Autoplay bot(engine, options.seed, options.skill);
    engine.input().setSource([&bot] { return bot.next(); });
    // Events are taken as they come and let go, so a long game holds none of them.
    engine::EventLog& events = engine.events();
    // Recording has to be on before the scene loads, or the events of the loading would be missing
    // from the digest and the count.
    events.setRecording(true);
    replay::Fnv1a digest;
    WholeGameResult result;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto watched = [&options](std::string_view event) {
        return options.watched.empty() || std::find(options.watched.begin(), options.watched.end(),
                                                    event) != options.watched.end();
    };
    const auto take = [&] {
        for (std::size_t i = 0; i < events.recordedCount(); ++i) {
            const std::string_view line = events.recordedLine(i);
            digest.add({reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
            ++result.eventCount;
            // The filter comes after the digest and the count, so the choice of watched events
            // changes neither.
            if (onEvent && watched(events.recordedEvent(i))) {
                onEvent(nlohmann::json::parse(line), engine);
            }
        }
        events.clearRecorded();
    };
    engine.loadSceneNow("GameScene");
    take();
    bool leftGame = false;
    while (result.frames < options.mostFrames) {
        const auto frameStart = Clock::now();
        headless.frames(1);
        // Times the step alone, without the event handling or afterFrame; result.seconds covers
        // those and the scene load as well.
        const double spent = std::chrono::duration<double>(Clock::now() - frameStart).count();
        ++result.frames;
        if (spent > result.slowestFrameSeconds) {
            result.slowestFrameSeconds = spent;
            result.slowestFrame = engine.clock().frame();
        }
        take();
        if (afterFrame) {
            afterFrame(engine);
        }
        const std::string& scene = engine.scene()->name();
        leftGame = leftGame || scene != "GameScene";
        // Tested after take(), so the events of the last frame are counted too.
        if (leftGame && scene == "TitleScene") {
            result.backOnTitle = true;
            break;
        }
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    result.eventDigest = digest.value();
    // The source refers to bot, a local of this function, so it must not stay set.
    engine.input().setSource(nullptr);
    // The banner manager outlives engines; this engine's banner goes with it.
    game::AdMobManager::Instance()->DestroyBanner(engine);
    game::LaunchOptions::set(before);
    return result;
}

} // namespace app
