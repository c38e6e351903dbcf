#pragma once

#include "engine/BannerService.h"
#include "engine/render/DrawList.h"

namespace engine {

class Content;

// Adds the house banner over the picture: across the portrait band at the top or the bottom
// of the canvas, the "house_banner" sprite if the content has one, else a coloured strip with
// the game's name in the content's first font.
void appendBannerStrip(DrawList& list, const Content& content, BannerService::Anchor anchor);

} // namespace engine
