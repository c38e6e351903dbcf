/*
 * Emits the event before running onClick; a non-interactable button does neither.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"

namespace engine {

void Button::press() {
    if (!interactable) {
        return;
    }
    engine().events().emit("button", {{"name", gameObject().name()}});
    onClick();
}

} // namespace engine
