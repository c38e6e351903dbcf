#pragma once

#include "engine/content/ContentSession.h"
#include "engine/content/TemplateLibrary.h"

namespace engine {

// Declares a template for each templates/**/<Name>.json, built from its object desc.
void declareTemplateFiles(ContentSession& session, TemplateLibrary& library);
// Reads each scenes/<Name>.json, {"objects": [...]}, into Content::scenes.
void loadScenes(ContentSession& session, TemplateLibrary& library);

} // namespace engine
