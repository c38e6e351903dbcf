#pragma once

namespace engine {

// How the pixel-art canvas is shown on the output: by the largest whole multiple that fits,
// so every art pixel is the same size and the frame fills the rest; or as large as the output
// allows, keeping its aspect (the requested resolution's whole multiple, fitted into the
// output), where art pixels differ by a screen pixel.
enum class PixelScale : unsigned char { Whole, Fill };

} // namespace engine
