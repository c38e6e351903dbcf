/*
 * Carries replays between files and the game. Loading goes through stages, each of which can
 * refuse with one line of error: reading the file, parsing it, comparing version and content
 * fingerprint, then looking up its scene, stage and area in the loaded content. Only a replay that
 * passes them all changes the process-wide launch options. Those same options supply the stage and
 * invincibility written into a new recording, so they must be set before replayStart is called.
 */
#include "app/ReplayFiles.h"

#include "engine/AtomicFile.h"
#include "engine/EscapedText.h"
#include "engine/RegularFile.h"
#include "game/LaunchOptions.h"
#include "replay/ReplayFile.h"
#include "session/Areas.h"

#include <vector>

namespace app {

replay::Replay replayStart(const ReplayFit& fit, std::uint64_t seed) {
    replay::Replay start;
    start.gameVersion = fit.gameVersion;
    // For a fingerprint made with ofFolder, the first call reads the whole content folder, which
    // can take a while.
    start.contentFingerprint = fit.contentFingerprint.value();
    start.seed = seed;
    start.stage = game::LaunchOptions::current().stage;
    start.invincible = game::LaunchOptions::current().invincible;
    return start;
}

void useReplayLaunch(const replay::Replay& replay) {
    // Starts from a copy of the current options, so that the fields a replay does not set keep
    // their values.
    game::LaunchOptions launch = game::LaunchOptions::current();
    launch.stage = replay.stage;
    launch.invincible = replay.invincible;
    launch.autoplay = false;
    game::LaunchOptions::set(launch);
}

std::string replayMismatch(const replay::Replay& replay, const ReplayFit& fit) {
    if (replay.gameVersion != fit.gameVersion) {
        return "recorded by skyrotor " + replay.gameVersion + ", this is " + fit.gameVersion;
    }
    // Compared after the version, so that a replay of another version is refused without hashing
    // the content folder.
    if (replay.contentFingerprint != fit.contentFingerprint.value()) {
        return "recorded on other content than this game's";
    }
    return {};
}

std::optional<replay::Replay> loadReplay(const std::filesystem::path& file, const ReplayFit& fit,
                                         std::string& error) {
    // A folder or a device is refused at once; what the file says is shown escaped.
    const std::string name = engine::escapedText(file.string(), 200);
    const engine::RegularFileRead read = engine::readRegularFile(file, MaxReplayBytes);
    if (read.status != engine::RegularFileRead::Status::Read) {
        error = name + ": " + read.reason;
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(read.text.data());
    replay::ReplayParse parsed = replay::parseReplay({data, read.text.size()});
    if (!parsed.replay) {
        error = name + ": " + engine::escapedText(parsed.error, 200);
        return std::nullopt;
    }
    // The reason can quote the version string out of the file, which replayMismatch leaves as it
    // is, so it is escaped here.
    if (std::string why = replayMismatch(*parsed.replay, fit); !why.empty()) {
        error = name + ": " + engine::escapedText(why, 200);
        return std::nullopt;
    }
    return std::move(parsed.replay);
}

std::string replayContentFault(const replay::Replay& replay, const engine::Content& content) {
    if (content.findScene(replay.scene) == nullptr) {
        return "starts in the scene \"" + engine::escapedText(replay.scene) +
               "\", which the content does not hold";
    }
    // An empty stage means that the replay names none, so there is nothing to look up.
    if (!replay.stage.empty() && content.findTemplate(replay.stage) == nullptr) {
        return "starts at the stage \"" + engine::escapedText(replay.stage) +
               "\", which the content does not hold";
    }
    // The count itself is allowed: with 5 areas, practice area 5 passes and 6 is refused.
    if (const int areas = game::AreaCount(content); replay.practiceArea > areas) {
        return "practises area " + std::to_string(replay.practiceArea) + ", and the content has " +
               std::to_string(areas) + " areas";
    }
    return {};
}

// An empty file name gives nullopt with error untouched, so the caller must pass an empty error
// and test it afterwards.
std::optional<replay::Replay> openRunReplay(const std::filesystem::path& file, const ReplayFit& fit,
                                            const engine::Content& content, std::string& error) {
    if (file.empty()) {
        return std::nullopt;
    }
    auto replay = loadReplay(file, fit, error);
    if (!replay) {
        return std::nullopt;
    }
    if (std::string why = replayContentFault(*replay, content); !why.empty()) {
        // replayContentFault has already escaped the names it quotes, so only the file name is
        // escaped here.
        error = engine::escapedText(file.string(), 200) + ": " + why;
        return std::nullopt;
    }
    // Comes after the last check, so that a refused replay leaves the launch options alone.
    useReplayLaunch(*replay);
    return replay;
}

bool saveReplay(const std::filesystem::path& file, const replay::Replay& replay,
                std::string& error) {
    // The replay is encoded in full in memory first, so the file is replaced in one step with
    // complete bytes.
    const std::vector<std::uint8_t> bytes = replay::encodeReplay(replay);
    return engine::replaceFileAtomically(
        file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
}

} // namespace app
