/*
 * Plays the game without a window, one frame at a time, from a script, the bot or a replay.
 * Everything that can be refused is checked before the engine is built; then the display, the
 * drawer and the input sources are set up, the first scene or the replay starts, and the loop runs
 * until a limit, the replay's end or a quit request. Pictures are saved from the drawer during the
 * frames, and a recording is written after the loop. The status is 2 for refused options or input,
 * 1 for a replay that drifts or output that cannot be saved, else 0.
 */
#include "app/HeadlessRun.h"

#include "app/Autoplay.h"
#include "app/ReplayFiles.h"
#include "engine/EscapedText.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/headless/InputScriptPlayer.h"
#include "engine/headless/OffscreenPicture.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/BannerStrip.h"
#include "game/PlayerControls.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "screens/ApplicationResolution.h"

#include <fstream>
#include <iostream>
#include <map>
#include <memory>

namespace app {

namespace {

// The script is read twice, a line at a time: every line is checked before the run starts,
// then played as the frames reach it. A folder or /dev/zero is refused at once rather than
// read as an empty or endless script.
bool openScript(const std::string& file, std::optional<engine::InputScriptReader>& script,
                std::string& error) {
    // No script is not an error: script stays empty and the run goes on without one.
    if (file.empty()) {
        return true;
    }
    auto check = engine::openInputScript(file, error);
    if (!check || !(error = engine::firstScriptFault(*check)).empty()) {
        return false;
    }
    // The check has used up the first reader, so playing needs a new one that starts at the first
    // line.
    script = engine::openInputScript(file, error);
    return script.has_value();
}

// Saves the pictures of the frames --screenshot asked for, as the frames are drawn.
class ScreenshotTaker {
  public:
    ScreenshotTaker(engine::HeadlessEngine& headless, const CommandLine& options)
        : headless_(&headless) {
        for (const auto& shot : options.screenshots) {
            files_.emplace(shot.frame, shot.file);
        }
    }

    // Called for each drawn frame; one that nobody asked for returns before any draw list or
    // picture is made.
    void draw(engine::Scene& scene) {
        engine::Engine& engine = headless_->engine();
        const auto [first, last] = files_.equal_range(engine.clock().frame());
        if (first == last) {
            return;
        }
        // The picture is the screen's size, which a scripted resize may have changed.
        const engine::Display& display = engine.display();
        // The picture is kept from one screenshot to the next and made again only when the screen
        // size differs, as after a resize between two requested frames.
        if (!picture_ || pictureW_ != display.screenWidth() ||
            pictureH_ != display.screenHeight()) {
            pictureW_ = display.screenWidth();
            pictureH_ = display.screenHeight();
            picture_ = std::make_unique<engine::OffscreenPicture>(pictureW_, pictureH_);
        }
        engine::DrawList list;
        engine::buildDrawList(scene, engine.display(), list);
        if (const auto anchor = headless_->banner().shownAnchor()) {
            engine::appendBannerStrip(list, engine.content(), *anchor);
        }
        // Two files asked for the same frame are both saved from the one draw list.
        for (auto it = first; it != last; ++it) {
            std::string error;
            if (!picture_->save(list, display.resolutionWidth(), display.resolutionHeight(),
                                display.pixelScale(), it->second, error)) {
                std::cerr << engine::escapedLine(error) << '\n';
                // A failed save does not stop the run; it is remembered and turns the exit status
                // into 1 at the end.
                failed_ = true;
            }
        }
    }
    bool failed() const { return failed_; }

  private:
    engine::HeadlessEngine* headless_;
    // A multimap, because a plain map would drop the second file asked for the same frame.
    std::multimap<std::uint64_t, std::string> files_;
    std::unique_ptr<engine::OffscreenPicture> picture_;
    // The size picture_ was made with, compared with the display's before each use.
    int pictureW_ = 0;
    int pictureH_ = 0;
    bool failed_ = false;
};

} // namespace

int runHeadless(const RunSettings& settings) {
    const CommandLine& options = settings.options;
    std::string error;
    // Both would supply the player's input, so the pair is refused rather than one silently
    // winning.
    if (options.launch.autoplay && !options.inputFile.empty()) {
        std::cerr << "--autoplay: cannot be used with --input "
                  << engine::escapedText(options.inputFile, 200) << '\n';
        return 2;
    }
    std::optional<engine::InputScriptReader> script;
    if (!openScript(options.inputFile, script, error)) {
        std::cerr << engine::escapedLine(error) << '\n';
        return 2;
    }
    std::optional<replay::Replay> toPlay =
        openRunReplay(options.replayFile, settings.fit, settings.content, error);
    // openRunReplay returns nullopt both when no replay was named and when it was refused; only
    // error tells the two apart.
    if (!error.empty()) {
        std::cerr << engine::escapedLine(error) << '\n';
        return 2;
    }
    const std::string replayName = engine::escapedText(options.replayFile, 200);
    // Relies on verifyReplay being set only together with a replay file, since toPlay is empty
    // without one. With no checks to compare, a run could not show that anything matched.
    if (options.verifyReplay && toPlay->checks.empty()) {
        std::cerr << replayName
                  << ": holds no state checks (an older format) and cannot be verified; record "
                     "it again\n";
        return 2;
    }
    engine::HeadlessEngine headless(settings.content, settings.registry, options.seed,
                                    &settings.store);
    engine::Engine& engine = headless.engine();
    headless.setStep(options.step);
    headless.audio().setRecording(false);
    engine.display().setScreenSize(options.screenWidth, options.screenHeight);
    engine.display().setPixelScale(options.pixelScale);
    // The first recorded frame's screen size takes the place of the one from the options, so that
    // the playback starts on the screen the recording had.
    if (toPlay && !toPlay->frames.empty()) {
        engine.display().setScreenSize(toPlay->frames.front().screenWidth,
                                       toPlay->frames.front().screenHeight);
    }
    game::ApplicationResolution::apply(engine);
    game::ApplyControls(engine);
    if (options.events) {
        engine.events().setSink(&std::cout);
    }
    ScreenshotTaker screenshots(headless, options);
    engine.setDrawer([&screenshots](engine::Scene& scene) { screenshots.draw(scene); });
    // A resize in the script goes through the engine, and ScreenshotTaker then sees the new size
    // on the display.
    engine::InputScriptPlayer player(std::move(script), [&engine](int width, int height) {
        engine.resizeScreen(width, height);
    });
    // Looks in the scene current at the time of the call, so a name in the script is resolved on
    // the screen it is used on.
    const auto locate = [&engine](const std::string& name) {
        return engine.ui().screenCentreOf(*engine.scene(), name);
    };

    Autoplay autoplay(engine, options.seed, options.autoplaySkill);
    if (options.launch.autoplay) {
        // The source holds a reference, so autoplay must outlive the frames run below.
        engine.input().setSource([&autoplay] { return autoplay.next(); });
    }
    std::unique_ptr<replay::ReplayPlayer> playback;
    std::unique_ptr<replay::ReplayRecorder> recorder;
    // A replay brings its own start, so neither firstScene nor recordFile is looked at when one is
    // played.
    if (toPlay) {
        playback = std::make_unique<replay::ReplayPlayer>(engine, std::move(*toPlay));
        playback->start();
    } else {
        if (!options.recordFile.empty()) {
            recorder = std::make_unique<replay::ReplayRecorder>(engine);
            // Started before the scene loads, so that nothing the scene does while loading comes
            // before the recorded start.
            recorder->start(replayStart(settings.fit, options.seed), settings.firstScene);
        }
        engine.loadSceneNow(settings.firstScene);
    }
    // Kept so that the verify message counts only the frames run by the loop, whatever the clock
    // showed before it.
    const std::uint64_t startFrame = engine.clock().frame();
    // The limits are tested before each frame, so --frames 0 runs none. With neither limit nor
    // replay, only a quit request or a script error ends the loop.
    while (!runFinished(options, engine.clock().frame(), engine.scene()->name()) &&
           !(playback && playback->finished()) && !engine.quitRequested()) {
        player.setControls(engine.input().controls());
        // The clock still shows the last frame done, so the input is asked for the one about to
        // run: at frame 9 the script is read for frame 10.
        const engine::Input::Sample input =
            player.sampleFor(engine.clock().frame() + 1, locate, error);
        if (!error.empty()) {
            std::cerr << engine::escapedLine(error) << '\n';
            return 2;
        }
        headless.setInput(input);
        headless.frames(1);
    }
    std::cout.flush();
    // Drift is reported before the verify message, so that the message is printed only for a
    // playback that matched.
    if (playback && !playback->drift().empty()) {
        std::cerr << replayName << ": " << playback->drift() << '\n';
        return 1;
    }
    if (options.verifyReplay) {
        std::cout << replayName << ": " << engine.clock().frame() - startFrame << " frames, "
                  << playback->checksMatched() << " state checks match the recording\n";
    }
    // The recorder was started above whenever it exists, so stop() has a replay to give.
    if (recorder && !saveReplay(options.recordFile, *recorder->stop(), error)) {
        std::cerr << engine::escapedLine(error) << '\n';
        return 1;
    }
    return screenshots.failed() ? 1 : 0;
}

} // namespace app
