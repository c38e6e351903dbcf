#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class GameObject;
class Image;
class Scene;
class UiRect;

// The active objects of every canvas in the order they are drawn: canvases by sortOrder
// (creation order among equals), each one's subtree depth first. A canvas inside another is
// drawn in its own turn, not its parent's. Later entries are on top.
//
// Input, focus, drawing and the bot each walk it several times a frame, so the scene keeps it
// and builds it again only when an interface tree changes (children, active flags, panel
// placements), a canvas comes, goes or changes its order or active state, or the canvas size
// changes.
class UiOrder {
  public:
    // What the pointer can land on: an object with a rectangle and a button or a slider, or an
    // image that blocks the pointer while its flag says so.
    struct Control {
        GameObject* object;
        const UiRect* rect;
        // Set when only the image makes it a control.
        const Image* image;
    };

    const std::vector<GameObject*>& objects(Scene& scene);
    // The controls among the objects, in the same order.
    const std::vector<Control>& controls(Scene& scene);
    // A behaviour came or goes: the lists are built again if it may make a control.
    void behaviourChanged(const Behaviour& behaviour);
    // The children or the active flag of this object changed: the order is built again if the
    // object lies in an interface tree.
    void changedAt(const GameObject& object);
    void invalidate() { stale_ = true; }

  private:
    struct CanvasState {
        Canvas* canvas;
        bool active;
        int sortOrder;
        // Its place in the scene's list of canvases, which breaks ties of sortOrder.
        std::size_t place;
        friend bool operator==(const CanvasState&, const CanvasState&) = default;
    };
    bool canvasesChanged(Scene& scene);
    void build();

    std::vector<CanvasState> canvases_;
    std::vector<CanvasState> seen_;
    std::vector<GameObject*> objects_;
    std::vector<Control> controls_;
    float width_ = -1;
    float height_ = -1;
    bool stale_ = true;
};

// The scene's order, built again first if it is out of date.
const std::vector<GameObject*>& uiObjectsInDrawOrder(Scene& scene);

} // namespace engine
