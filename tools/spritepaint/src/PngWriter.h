#pragma once

#include "Image.h"

#include <string>

namespace spritepaint {

// Writes an 8-bit RGBA PNG. The bytes depend only on the pixels, so output is reproducible.
void writePng(const std::string& path, const Image& image);

} // namespace spritepaint
