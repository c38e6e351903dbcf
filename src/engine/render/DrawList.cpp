#include "engine/render/DrawList.h"

#include "engine/Camera.h"
#include "engine/render/UiPass.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"

namespace engine {

void buildDrawList(Scene& scene, const Display& display, DrawList& out) {
    out.canvasWidth = Canvas::width(display);
    out.canvasHeight = Canvas::Height;
    out.commands.clear();
    out.clear = Rgba{0, 0, 0, 1};
    if (const Camera* camera = Camera::main(scene)) {
        out.clear = camera->background;
        drawWorld(scene, *camera, out);
    }
    drawUi(scene, out);
}

} // namespace engine
