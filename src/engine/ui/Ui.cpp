#include "engine/ui/Ui.h"

#include "engine/Engine.h"

namespace engine {

void Ui::process(Scene&) { pointerOverControl_ = false; }

} // namespace engine
