#pragma once

#include "replay/Replay.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace replay {

// The file: a magic word, the format version, the start, the frames as runs of unchanged
// frames (each frame stores only what changed from the one before), and a checksum over
// everything before it. Numbers are little-endian; floats keep their exact bits. Format 2
// adds the practice area to the start, format 3 the state checks after the frames; older
// files still play, without checks.
inline constexpr std::uint16_t ReplayFormatVersion = 3;
inline constexpr std::uint16_t OldestReplayFormatVersion = 1;

// The most frames a replay holds: three hours at 60 frames a second, three times the slowest
// whole game the weakest bot plays (58 minutes on Hard, continuing after every loss). A longer
// count is not a game but a damaged or forged file, and would keep a headless run busy for
// minutes; a recording stops there.
inline constexpr std::uint32_t MostReplayFrames = 60u * 60u * 60u * 3u;
// The start's clock: frame counts and times of a run that has gone on for years stay below
// these, far from where a count wraps or a time stops resolving a frame.
inline constexpr std::uint64_t MostStartFrame = std::uint64_t{1} << 40;
inline constexpr double MostStartSeconds = 1e9;

std::vector<std::uint8_t> encodeReplay(const Replay& replay);

struct ReplayParse {
    std::optional<Replay> replay;
    // One line saying what is wrong, when replay is empty.
    std::string error;
};

// Never throws and never reads past the bytes: a damaged, cut or foreign file is an error.
ReplayParse parseReplay(std::span<const std::uint8_t> bytes);

// Sets the last eight bytes to the checksum of those before them, as encodeReplay would, so
// that tests and the fuzzer can reach what lies behind the checksum. Shorter bytes stay as
// they are.
void resealReplay(std::vector<std::uint8_t>& bytes);

} // namespace replay
