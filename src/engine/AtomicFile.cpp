#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::string errnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Writes bytes to a new file at path and forces them to the disk; false with why on failure. A
// leftover at path is removed first, and O_EXCL then refuses whatever still stands there (a
// link planted in its place is never written through).
bool writeDurably(const std::filesystem::path& path, std::string_view bytes, std::string& why) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errnoText("cannot create");
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            why = errnoText("cannot write");
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        why = errnoText("cannot sync");
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        why = errnoText("cannot close");
        return false;
    }
    return true;
}

// The rename that replaced a file is durable only once its folder's entry is on the disk.
bool syncFolder(const std::filesystem::path& folder, std::string& why) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = errnoText("cannot open its folder to sync it");
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) {
        why = errnoText("cannot sync its folder");
    }
    ::close(fd);
    return ok;
}

} // namespace

bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::string why;
    if (!writeDurably(temporary, bytes, why)) {
        error = temporary.string() + ": " + why + "; the previous file is kept";
        ::unlink(temporary.c_str());
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = path.string() + ": cannot replace: " + ec.message() + "; the previous file is kept";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    if (!syncFolder(path.parent_path(), why)) {
        error = path.string() + ": replaced, but " + why + ", so a power cut now could lose it";
        return false;
    }
    return true;
}

} // namespace engine
