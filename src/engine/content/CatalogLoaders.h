#pragma once

#include "engine/content/ContentSession.h"

namespace engine {

// Each fills its table from its folder under the content root; a missing folder is no fault.
// Animations need the sprites loaded first.
void loadSpriteSheets(ContentSession& session);
void loadAnimations(ContentSession& session);
void loadFonts(ContentSession& session);
void loadSounds(ContentSession& session);
void loadTilesets(ContentSession& session);

} // namespace engine
