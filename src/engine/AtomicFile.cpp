#include "engine/AtomicFile.h"

#include <atomic>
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

constexpr const char* TemporaryMark = ".tmp-";

// A name no other save uses: O_EXCL refuses whatever already stands there (a link planted in
// its place is never written through), and the next count is tried.
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary,
                    std::string& why) {
    static std::atomic<unsigned> count{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path;
        temporary += TemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(count++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) {
                why = errnoText("cannot create");
            }
            return fd;
        }
    }
    why = "cannot create: every name tried is taken";
    return -1;
}

// Writes bytes to the new file fd and forces them to the disk; false with why on failure.
bool writeDurably(int fd, std::string_view bytes, std::string& why) {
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
    std::filesystem::path temporary;
    std::string why;
    const int fd = createTemporary(path, temporary, why);
    if (fd < 0) {
        error = temporary.string() + ": " + why + "; the previous file is kept";
        return false;
    }
    if (!writeDurably(fd, bytes, why)) {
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

bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& path) {
    const std::string name = candidate.filename().string();
    const std::string prefix = path.filename().string() + TemporaryMark;
    // The plain ".tmp" is what saves were named before each had its own.
    return name.starts_with(prefix) || name == path.filename().string() + ".tmp";
}

} // namespace engine
