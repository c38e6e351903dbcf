/*
 * Reads memory figures from Linux's /proc, giving 0 when they cannot be read.
 */
#include "engine/headless/ResidentMemory.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace engine {

std::size_t residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    // The file counts pages: 2560 pages of 4096 bytes make 10240 kilobytes.
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) / 1024;
}

std::size_t peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        // Drops the rest of the line, so the next word read is a field name.
        status.ignore(256, '\n');
    }
    return 0;
}

} // namespace engine
