/*
 * Judges by names alone whether drawing has a GPU behind it: one check searches a renderer's name,
 * the other lists device folders.
 */
#include "engine/sdl/RendererChoice.h"

#include <initializer_list>
#include <string>
#include <system_error>

namespace engine {

bool softwareGlRenderer(std::string_view name) {
    for (std::string_view software :
         {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        // Matches anywhere in the name, case-sensitively, since drivers add details around it.
        if (name.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

namespace {
bool entryNamed(const std::filesystem::path& folder,
                std::initializer_list<std::string_view> prefixes) {
    std::error_code error;
    // A missing or unreadable folder sets error, which ends the loop and counts as no entry.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (std::string_view prefix : prefixes) {
            // Prefixes allow for numbered nodes, such as card0 or renderD128.
            if (name.starts_with(prefix)) {
                return true;
            }
        }
    }
    return false;
}
} // namespace

bool gpuDeviceIn(const std::filesystem::path& devices) {
    return entryNamed(devices / "dri", {"card", "renderD"}) ||
           entryNamed(devices, {"nvidia", "dxg", "mali", "kgsl", "pvr", "galcore"});
}

} // namespace engine
