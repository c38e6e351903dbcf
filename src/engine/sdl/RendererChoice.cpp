#include "engine/sdl/RendererChoice.h"

#include <string>
#include <system_error>

namespace engine {

bool softwareGlRenderer(std::string_view name) {
    for (std::string_view software :
         {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        if (name.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

bool gpuDeviceIn(const std::filesystem::path& devices) {
    std::error_code error;
    if (std::filesystem::exists(devices / "nvidiactl", error)) {
        return true;
    }
    for (std::filesystem::directory_iterator it(devices / "dri", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

} // namespace engine
