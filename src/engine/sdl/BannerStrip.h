#pragma once

#include "engine/BannerService.h"
#include "engine/render/DrawList.h"

namespace engine {

class Content;

// Adds the house banner over the picture: a strip across the portrait band at the top or the
// bottom of the canvas with the "house_banner" sprite in its middle at the sprite's own
// aspect, or without that sprite the game's name in the content's first font.
void appendBannerStrip(DrawList& list, const Content& content, BannerService::Anchor anchor);

} // namespace engine
