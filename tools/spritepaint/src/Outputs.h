#pragma once

#include "ArtBook.h"

#include <string>

namespace spritepaint {

// Each writes files under `contentDir` in the formats the game loads.
void writeSheet(const Sheet& sheet, const std::string& contentDir);
void writeTileset(const Tileset& tileset, const std::string& contentDir);
void writeFont(const Font& font, const std::string& contentDir);
void writeAnimation(const Animation& animation, const std::string& contentDir);
// A labelled grid of every sprite, for people to look at.
void writeContactSheet(const ArtBook& book, const std::string& path);

} // namespace spritepaint
