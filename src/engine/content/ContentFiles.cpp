#include "engine/content/ContentFiles.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

template <class Iterator>
void collect(Iterator it, std::error_code& ec, const char* extension,
             std::vector<std::filesystem::path>& out) {
    for (const Iterator end; !ec && it != end; it.increment(ec)) {
        // Anything but a folder is listed, so that a FIFO or a device under a content name is
        // refused by the reader as not a regular file rather than passed over as missing.
        if (!it->is_directory(ec) && it->path().extension() == extension) {
            out.push_back(it->path());
        }
    }
}

} // namespace

std::vector<std::filesystem::path> listContentFiles(ContentSession& session,
                                                    const std::filesystem::path& folder,
                                                    const char* extension, bool recursive) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return files;
    }
    if (recursive) {
        collect(std::filesystem::recursive_directory_iterator(folder, ec), ec, extension, files);
    } else {
        collect(std::filesystem::directory_iterator(folder, ec), ec, extension, files);
    }
    // A listing cut short would pass files over and blame their absence on what names them.
    if (ec) {
        session.fault(session.relative(folder), "cannot be listed: " + ec.message());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace engine
