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

RegularFileRead failed(RegularFileRead::Status status, std::string reason) {
    RegularFileRead result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        if (errno == ENOENT) {
            std::error_code error;
            return failed(RegularFileRead::Status::Missing,
                          std::filesystem::is_symlink(path, error)
                              ? "is a symbolic link to a file that does not exist"
                              : "does not exist");
        }
        return failed(RegularFileRead::Status::Failed,
                      std::string("cannot be opened: ") + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return failed(RegularFileRead::Status::Failed,
                      std::string("cannot be examined: ") + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(RegularFileRead::Status::NotRegular,
                      std::string("is ") + kindOf(info.st_mode) + ", not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return failed(RegularFileRead::Status::TooLarge,
                      "is larger than " + std::to_string(maxBytes) + " bytes");
    }
    RegularFileRead result;
    result.status = RegularFileRead::Status::Read;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failed(RegularFileRead::Status::Failed,
                          std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        // A file that grows while it is read is held to the same limit.
        if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) {
            return failed(RegularFileRead::Status::TooLarge,
                          "is larger than " + std::to_string(maxBytes) + " bytes");
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

} // namespace engine
