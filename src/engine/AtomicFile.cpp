#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define SKYROTOR_HAS_FSYNC 1
#endif

namespace engine {

namespace {

// Writes bytes to path and forces them to the disk before returning; false with errno set.
bool writeDurably(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
#ifdef SKYROTOR_HAS_FSYNC
    ok = ::fsync(::fileno(file)) == 0 && ok;
#endif
    const int savedErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        errno = savedErrno;
    }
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
    if (!writeDurably(temporary, bytes)) {
        error = temporary.string() + ": cannot write: " + std::strerror(errno);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = path.string() + ": cannot replace: " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace engine
