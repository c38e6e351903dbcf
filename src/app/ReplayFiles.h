#pragma once

#include "app/ContentFingerprint.h"
#include "engine/Content.h"
#include "replay/Replay.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Hours of play at 60 frames a second take a few megabytes.
constexpr std::size_t MaxReplayBytes = std::size_t{256} << 20;

// What a replay must match to be played: this game's version and its content.
struct ReplayFit {
    std::string gameVersion;
    KeptFingerprint contentFingerprint;
};

// The start of a recording made by this run, before the recorder adds the engine's state.
replay::Replay replayStart(const ReplayFit& fit, std::uint64_t seed);

// Sets the game's launch options to what the replay was recorded with; the replay's input
// stands in for the bot.
void useReplayLaunch(const replay::Replay& replay);

// The replay --replay names, read, checked against the fit and the content (its scene and
// stage must be there) and with the game's launch options set from it; nullopt without one,
// or with error set when it cannot be played.
std::optional<replay::Replay> openRunReplay(const std::filesystem::path& file, const ReplayFit& fit,
                                            const engine::Content& content, std::string& error);

// Empty when the content holds the replay's first scene, stage and practice area, else one
// line saying which it lacks, the replay's own bytes escaped.
std::string replayContentFault(const replay::Replay& replay, const engine::Content& content);

// Empty when the replay fits, else one line saying why it cannot be played.
std::string replayMismatch(const replay::Replay& replay, const ReplayFit& fit);

// The replay in file if it can be read, is whole and fits; else nullopt with error set to
// "FILE: what".
std::optional<replay::Replay> loadReplay(const std::filesystem::path& file, const ReplayFit& fit,
                                         std::string& error);

// Writes the replay atomically; false with error set to one line on failure.
bool saveReplay(const std::filesystem::path& file, const replay::Replay& replay,
                std::string& error);

} // namespace app
