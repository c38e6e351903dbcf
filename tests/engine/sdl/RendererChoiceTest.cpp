/*
 * Checks two decisions about the machine's graphics: whether an OpenGL renderer name means
 * software drawing, and whether a device folder holds a GPU's nodes. Each test walks a table of
 * cases. The second builds its cases as real folders under the test temp directory, so the result
 * does not depend on the devices of the machine it runs on.
 */
#include "engine/sdl/RendererChoice.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(RendererChoiceTest, TellsSoftwareOpenGlByItsName) {
    struct Case {
        const char* name;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        // A GPU driver built on LLVM names it too, but is no software renderer.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::softwareGlRenderer(c.name), c.software) << c.name;
    }
}

TEST(RendererChoiceTest, FindsAGpuOnlyByItsDeviceNodes) {
    const fs::path root = fs::path(::testing::TempDir()) / "renderer-choice";
    struct Case {
        const char* what;
        std::vector<std::string> entries; // folders end in '/'
        bool gpu;
    };
    const std::vector<Case> cases = {
        {"no dri folder", {"null", "shm/"}, false},
        {"a dri folder without nodes", {"dri/", "dri/by-path/"}, false},
        {"a render node", {"dri/", "dri/by-path/", "dri/renderD128"}, true},
        {"a card node", {"dri/", "dri/card0"}, true},
        {"NVIDIA's nodes", {"nvidiactl", "nvidia0"}, true},
        {"WSL's GPU", {"dxg"}, true},
        {"an ARM board's Mali", {"mali0"}, true},
        {"DRM names outside dri", {"card0", "renderD128", "drm_dp_aux0"}, false},
    };
    for (const Case& c : cases) {
        // A node left by an earlier case, such as dri/renderD128, would make the last case find a
        // GPU.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const std::string& entry : c.entries) {
            if (entry.ends_with('/')) {
                fs::create_directories(root / entry);
            } else {
                // An empty regular file is enough to count as a node. Opening it creates no
                // folders, so "dri/" must be listed before "dri/card0".
                std::ofstream(root / entry) << "";
            }
        }
        EXPECT_EQ(engine::gpuDeviceIn(root), c.gpu) << c.what;
    }
    EXPECT_FALSE(engine::gpuDeviceIn(root / "missing"));
    fs::remove_all(root);
}

} // namespace
