/*
 * Runs the game in a window, either as a live game or as the playback of a replay file. Setup goes
 * from the replay to the window, then the engine, then whatever drives the input, and last the
 * recorder and the first scene. The loop then steps the host once per frame and sleeps to keep the
 * pace. The exit status is 2 for a replay that cannot be used, 1 for a window that does not open
 * or a playback that drifted, and 0 otherwise.
 */
#include "app/WindowRun.h"

#include "app/AttractMode.h"
#include "app/Autoplay.h"
#include "app/GameReplays.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/sdl/WindowHost.h"
#include "game/PlayerControls.h"
#include "replay/ReplayPlayer.h"
#include "screens/ApplicationResolution.h"
#include "screens/ScreenOptions.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <span>
#include <thread>

namespace app {

namespace {

// SAVE REPLAY in the window keeps a copy in the data folder, named by the moment, and says where.
bool keepCopy(const std::filesystem::path& folder, std::span<const std::uint8_t> bytes) {
    // The name has a resolution of one second, so two saves within the same second share a file
    // and the later replaces the earlier. With a four-digit year it takes 31 characters, well
    // within the buffer.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "skyrotor-%Y%m%d-%H%M%S.replay", &local);
    const std::filesystem::path file = folder / name;
    std::string error;
    if (!engine::replaceFileAtomically(
            file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error)) {
        std::cerr << engine::escapedLine(error) << '\n';
        return false;
    }
    std::cout << "skyrotor: replay saved as " << engine::escapedText(file.string(), 400) << '\n';
    return true;
}

} // namespace

int runWindow(const RunSettings& settings) {
    const CommandLine& options = settings.options;
    std::string error;
    std::optional<replay::Replay> toPlay =
        openRunReplay(options.replayFile, settings.fit, settings.content, error);
    // An empty toPlay alone is no failure, since it also means that no replay was asked for; the
    // error text tells the two apart. This is settled before a window opens.
    if (!error.empty()) {
        std::cerr << engine::escapedLine(error) << '\n';
        return 2;
    }
    auto host = engine::WindowHost::open(error);
    if (!host) {
        std::cerr << engine::escapedLine(error) << '\n';
        return 1;
    }
    engine::Engine engine(settings.content, settings.registry, host->platform(settings.store),
                          options.seed);
    host->attach(engine);
    game::ApplicationResolution::apply(engine);
    game::ApplyControls(engine);
    engine.display().setDesktop(true);
    game::ApplyScreenOptions(engine);
    if (options.events) {
        engine.events().setSink(&std::cout);
    }
    // The mouse is ignored while the game flies itself or plays a replay.
    Autoplay autoplay(engine, options.seed, options.autoplaySkill);
    std::unique_ptr<AttractMode> attract;
    if (options.launch.autoplay) {
        engine.input().setSource([&autoplay] { return autoplay.next(); });
    } else if (!toPlay) {
        // The demo is set up only when neither the bot nor a replay drives the game. A missing
        // template costs the demo, not the run.
        if (settings.content.findTemplate(AttractMode::LabelTemplate) != nullptr) {
            attract = std::make_unique<AttractMode>(engine, options.seed);
        } else {
            std::cerr << engine::escapedText(options.contentDir, 200) << ": no template "
                      << AttractMode::LabelTemplate << "; the title screen shows no demo\n";
        }
    }
    std::unique_ptr<replay::ReplayPlayer> playback;
    std::unique_ptr<GameReplays> games;
    if (toPlay) {
        // This empties the replay inside toPlay, so from here on playback is what tells a replay
        // from a live game.
        playback = std::make_unique<replay::ReplayPlayer>(engine, std::move(*toPlay));
        playback->start();
    } else {
        std::vector<std::filesystem::path> files;
        if (!settings.dataFolder.empty()) {
            files.push_back(settings.dataFolder / GameReplays::LastReplayName);
        }
        if (!options.recordFile.empty()) {
            files.emplace_back(options.recordFile);
        }
        // The predicate looks at attract at each call and gives false when there is no demo, so it
        // also works when attract stayed null.
        games = std::make_unique<GameReplays>(engine, settings.fit, std::move(files),
                                              [&attract] { return attract && attract->running(); });
        if (!settings.dataFolder.empty()) {
            // The folder is captured by copy, so the callback does not depend on settings.
            games->offerToPlayer(
                [folder = settings.dataFolder](std::span<const std::uint8_t> bytes) {
                    return keepCopy(folder, bytes);
                });
        }
        // Loaded once the recorder exists and the save offer is in place; a playback begins
        // through start() instead.
        engine.loadSceneNow(settings.firstScene);
    }

    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    bool shown = false;
    // step() comes last in the condition, so no further frame runs once the frame limit, the
    // wanted scene or the end of the replay is reached.
    while (!runFinished(options, engine.clock().frame(), engine.scene()->name()) &&
           !(playback && playback->finished()) && host->step()) {
        if (!shown) {
            // The replays' content fingerprint reads every content file: once the first picture
            // is up, not before it, nor at the first game, when the files may have changed.
            settings.fit.contentFingerprint.value();
            shown = true;
        }
        if (!playback) {
            game::KeepFullScreenChoice(engine);
        }
        const int fps = engine.display().targetFrameRate();
        // A rate of zero or less means no sleeping, and keeps the division below from meeting a
        // zero. Each deadline is counted from the one before, so late wake-ups do not add up. At
        // 60 frames a second the step is about 16.7 ms, and the 100 ms allowance lets some six
        // frames run unslept after a long stall.
        if (fps > 0) {
            nextFrame += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / fps));
            // After a stall, start pacing again from now rather than racing to catch up.
            nextFrame = std::max(nextFrame, Clock::now() - std::chrono::milliseconds(100));
            std::this_thread::sleep_until(nextFrame);
        }
    }
    // Checked however the loop ended, so a drift found before the window was closed early still
    // fails the run.
    if (playback && !playback->drift().empty()) {
        std::cerr << engine::escapedText(options.replayFile, 200) << ": " << playback->drift()
                  << '\n';
        return 1;
    }
    return 0;
}

} // namespace app
