#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Every file read from outside is opened here: only a regular file is read, so that a FIFO, a
// device or a folder in its place is refused at once instead of blocking or running for ever,
// and nothing larger than the caller's limit is taken into memory. Symbolic links are
// followed.
enum class RegularFileStatus { Read, Missing, NotRegular, TooLarge, Failed };

// A regular file held open, for reading parts of it (a header, a last page, a line at a time)
// without taking it all.
class OpenRegularFile {
  public:
    explicit OpenRegularFile(const std::filesystem::path& path);
    ~OpenRegularFile();
    OpenRegularFile(const OpenRegularFile&) = delete;
    OpenRegularFile& operator=(const OpenRegularFile&) = delete;

    // Read when it is open; otherwise why not, in reason.
    RegularFileStatus status() const { return status_; }
    bool isOpen() const { return status_ == RegularFileStatus::Read; }
    // Why it is not open, for a message: "is a FIFO, not a regular file".
    const std::string& reason() const { return reason_; }
    // Its size when it was opened.
    std::uint64_t size() const { return size_; }
    // Copies up to n bytes from offset at into out: how many there were (fewer at the end of
    // the file); a read that fails sets reason and gives 0.
    std::size_t readAt(std::uint64_t at, void* out, std::size_t n);
    // The next up to n bytes from where the last of these reads stopped; 0 at the end or
    // after a failure (which sets reason).
    std::size_t readNext(void* out, std::size_t n);

  private:
    int fd_ = -1;
    RegularFileStatus status_ = RegularFileStatus::Failed;
    std::string reason_;
    std::uint64_t size_ = 0;
};

// A whole file read from outside.
struct RegularFileRead {
    using Status = RegularFileStatus;
    Status status = Status::Failed;
    std::string text;
    // Why it was not read, for a message.
    std::string reason;
};

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace engine
