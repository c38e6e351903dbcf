#pragma once

#include "engine/content/ContentSession.h"

#include <array>
#include <filesystem>
#include <string>

namespace engine {

// The sheet of an image named relative to the file that names it, loaded once however many
// files share it; nullptr after a fault when it is missing or no PNG.
const SpriteSheet* loadSheetImage(ContentSession& session, LoadContext& ctx,
                                  const std::filesystem::path& namingFile,
                                  const std::string& image);

// Faults unless the rectangle lies inside the sheet.
bool rectInsideSheet(const std::array<int, 4>& rect, const SpriteSheet& sheet, LoadContext& ctx);

} // namespace engine
