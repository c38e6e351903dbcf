/*
 * Rebuilds a frame's draw list from the scene: the world through the main camera, bars above and
 * below its band, the user interface, then the surround's sprites. Later commands cover earlier
 * ones, so the order of the calls matters. The canvas size is set first because both passes read
 * it from the list.
 */
#include "engine/render/DrawList.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/render/UiPass.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PictureSurround.h"

namespace engine {

void buildDrawList(Scene& scene, const Display& display, DrawList& out) {
    out.canvasWidth = Canvas::width(display);
    out.canvasHeight = Canvas::height(display);
    out.commands.clear();
    out.clear = Rgba{0, 0, 0, 1};
    if (const Camera* camera = Camera::main(scene)) {
        out.clear = camera->background;
        drawWorld(scene, *camera, out);
        // On screens taller than the view, the world keeps its band and the camera's background
        // fills the rest.
        const float bar = (out.canvasHeight - Canvas::WorldHeight) / 2;
        if (bar > 0) {
            const Rgba fill = camera->background;
            // Added after drawWorld has sorted its own commands, so the bars' order of 0 cannot
            // move them beneath sprites with a higher order.
            out.commands.push_back({.x = 0, .y = 0, .w = out.canvasWidth, .h = bar, .color = fill});
            out.commands.push_back({.x = 0,
                                    .y = out.canvasHeight - bar,
                                    .w = out.canvasWidth,
                                    .h = bar,
                                    .color = fill});
        }
    }
    drawUi(scene, out);
    out.surround = {};
    for (const Ref<Canvas>& ref : scene.canvases()) {
        const Canvas* canvas = ref.get();
        if (canvas == nullptr || !canvas->gameObject().activeInHierarchy()) {
            continue;
        }
        // The first active canvas that has a PictureSurround decides; without one the surround
        // stays empty.
        if (const auto* look = canvas->gameObject().getComponent<PictureSurround>()) {
            out.surround = {look->panel, look->leftRail, look->rightRail};
            break;
        }
    }
}

} // namespace engine
