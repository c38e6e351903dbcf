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
// everything before it. Numbers are little-endian; floats keep their exact bits.
inline constexpr std::uint16_t ReplayFormatVersion = 1;

std::vector<std::uint8_t> encodeReplay(const Replay& replay);

struct ReplayParse {
    std::optional<Replay> replay;
    // One line saying what is wrong, when replay is empty.
    std::string error;
};

// Never throws and never reads past the bytes: a damaged, cut or foreign file is an error.
ReplayParse parseReplay(std::span<const std::uint8_t> bytes);

} // namespace replay
