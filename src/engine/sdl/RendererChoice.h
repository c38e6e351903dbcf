#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Whether an OpenGL renderer's name (GL_RENDERER) is one that draws on the processor: Mesa's
// llvmpipe and softpipe, its older software rasteriser, SwiftShader.
bool softwareGlRenderer(std::string_view name);

// Whether the device folder (/dev on Linux) holds a node a GPU driver draws through: the
// kernel's DRM nodes (dri/card*, dri/renderD*), which every Mesa hardware driver opens,
// NVIDIA's (nvidia*), WSL's (dxg, Mesa's d3d12), or those of the vendors' own drivers on ARM
// boards (mali*, kgsl*, pvr*, galcore). Without one, any OpenGL here runs on the processor.
bool gpuDeviceIn(const std::filesystem::path& devices);

} // namespace engine
