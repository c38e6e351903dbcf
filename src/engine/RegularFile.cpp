/*
 * Opens a path, accepts it only if it turns out to be a regular file, and reads it in parts or
 * whole. The constructor settles the status, and every read depends on it: once it is no longer
 * Read, reads give 0. readAt seeks and then loops over readNext, so both share the descriptor's
 * one position. readRegularFile builds on the same class and adds the size limit.
 */
#include "engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a file";
}

std::string tooLarge(std::size_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
}

} // namespace

OpenRegularFile::OpenRegularFile(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        if (errno == ENOENT) {
            std::error_code error;
            status_ = RegularFileStatus::Missing;
            // ENOENT also comes from a link whose target is gone; is_symlink looks at the link
            // itself, so the message can tell the two apart.
            reason_ = std::filesystem::is_symlink(path, error)
                          ? "is a symbolic link to a file that does not exist"
                          : "does not exist";
            return;
        }
        reason_ = std::string("cannot be opened: ") + std::strerror(errno);
        return;
    }
    struct stat info {};
    // Examining the descriptor rather than the path means the file checked is the one read, even
    // if the path is replaced in between.
    if (::fstat(fd_, &info) != 0) {
        reason_ = std::string("cannot be examined: ") + std::strerror(errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        status_ = RegularFileStatus::NotRegular;
        reason_ = std::string("is ") + kindOf(info.st_mode) + ", not a regular file";
        return;
    }
    status_ = RegularFileStatus::Read;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

OpenRegularFile::~OpenRegularFile() {
    // A FIFO or folder that was opened and then refused still holds a descriptor, so this tests
    // fd_ and not isOpen().
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t OpenRegularFile::readAt(std::uint64_t at, void* out, std::size_t n) {
    if (!isOpen() || ::lseek(fd_, static_cast<off_t>(at), SEEK_SET) < 0) {
        return 0;
    }
    std::size_t done = 0;
    // One read may give fewer bytes than asked before the end of the file, so only 0 ends the loop
    // early.
    while (done < n) {
        const std::size_t got = readNext(static_cast<char*>(out) + done, n - done);
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

std::size_t OpenRegularFile::readNext(void* out, std::size_t n) {
    if (!isOpen()) {
        return 0;
    }
    for (;;) {
        const ssize_t got = ::read(fd_, out, n);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        // A read interrupted by a signal is tried again; any other error changes the status, which
        // stops all later reads.
        if (errno != EINTR) {
            status_ = RegularFileStatus::Failed;
            reason_ = std::string("cannot be read: ") + std::strerror(errno);
            return 0;
        }
    }
}

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    OpenRegularFile file(path);
    RegularFileRead result;
    result.status = file.status();
    if (!file.isOpen()) {
        result.reason = file.reason();
        return result;
    }
    if (file.size() > maxBytes) {
        result.status = RegularFileStatus::TooLarge;
        result.reason = tooLarge(maxBytes);
        return result;
    }
    char buffer[8192];
    while (const std::size_t n = file.readNext(buffer, sizeof buffer)) {
        // A file that grows while it is read is held to the same limit.
        if (result.text.size() + n > maxBytes) {
            result.status = RegularFileStatus::TooLarge;
            result.reason = tooLarge(maxBytes);
            result.text.clear();
            return result;
        }
        result.text.append(buffer, n);
    }
    // readNext gives 0 both at the end and on failure, and only the status tells them apart. Text
    // read before a failure is dropped, so a partial file never passes for a whole one.
    if (!file.isOpen()) {
        result.status = file.status();
        result.reason = file.reason();
        result.text.clear();
    }
    return result;
}

} // namespace engine
