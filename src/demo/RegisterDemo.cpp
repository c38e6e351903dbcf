/*
 * Makes the two demo behaviours known to the registry under their class names, with the fields
 * that content can set.
 */
#include "demo/RegisterDemo.h"

#include "demo/DemoDirector.h"
#include "demo/DemoMover.h"
#include "engine/Registry.h"

namespace demo {

void registerDemo(engine::Registry& registry) {
    registry.add<DemoMover>("DemoMover")
        .field("_velocity", &DemoMover::_velocity)
        .field("_bounds", &DemoMover::_bounds)
        .field("_spin", &DemoMover::_spin);
    // ResetCount is registered by name too, so that a button can be wired to it.
    registry.add<DemoDirector>("DemoDirector")
        .field("_interval", &DemoDirector::_interval)
        .field("_sound", &DemoDirector::_sound)
        .field("_label", &DemoDirector::_label)
        .method("ResetCount", &DemoDirector::ResetCount);
}

} // namespace demo
