#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A whole file read from outside: only a regular file is read, so that a FIFO, a device or a
// folder in its place is refused at once instead of blocking or running for ever, and nothing
// larger than the caller's limit is taken into memory. Symbolic links are followed.
struct RegularFileRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    std::string text;
    // Why it was not read, for a message: "is a FIFO, not a regular file".
    std::string reason;
};

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace engine
