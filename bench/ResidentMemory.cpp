/*
 * Takes the second number in /proc/self/statm, resident pages, and scales it by the page size to
 * kilobytes.
 */
#include "ResidentMemory.h"

#include <fstream>
#include <unistd.h>

std::size_t residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) / 1024;
}
