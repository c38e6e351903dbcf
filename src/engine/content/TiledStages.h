#pragma once

#include "engine/content/ContentSession.h"
#include "engine/content/TemplateLibrary.h"

namespace engine {

// Declares a template for each stages/<name>.tmj map, named after the file.
void declareStageMaps(ContentSession& session, TemplateLibrary& library);

} // namespace engine
