/*
 * Turns the pointer into clicks and slider drags, and finds controls by name for scripts. Each
 * frame process runs the focus first, then finds the topmost control under the pointer and handles
 * press, drag and release in that order, so a press and release seen in one frame still click.
 * pressedButton_ and draggedSlider_ carry the gesture from frame to frame.
 */
#include "engine/ui/Ui.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiOrder.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// The last drawn control whose rectangle holds the point.
GameObject* controlAt(Scene& scene, Vec2 canvasPoint) {
    GameObject* top = nullptr;
    for (const UiOrder::Control& control : scene.uiOrder().controls(scene)) {
        // Buttons and sliders are listed with a null image and always count. An image is asked for
        // blocksPointer at each test, so switching it needs no rebuild of the list.
        if ((control.image == nullptr || control.image->blocksPointer) &&
            control.rect->canvasRect().contains(canvasPoint)) {
            top = control.object;
        }
    }
    return top;
}

// The topmost UI object of that name carrying a T.
template <class T> T* lastNamed(Scene& scene, std::string_view name) {
    // The search runs to the end, because a later object is drawn on top of an earlier one.
    T* found = nullptr;
    for (GameObject* object : uiObjectsInDrawOrder(scene)) {
        // The name first: it rules out nearly every object without a component look-up.
        if (object->name() != name) {
            continue;
        }
        if (T* t = object->getComponent<T>()) {
            found = t;
        }
    }
    return found;
}

} // namespace

// Scales each axis by canvas over screen: on a screen 640 wide with a canvas 128 wide, x 320
// becomes 64.
Vec2 Ui::toCanvas(Vec2 screen) const {
    const Display& display = engine_->display();
    return {screen.x * Canvas::width(display) / static_cast<float>(display.screenWidth()),
            screen.y * Canvas::height(display) / static_cast<float>(display.screenHeight())};
}

void Ui::process(Scene& scene) {
    if (held_) {
        // The gesture is dropped, so a button pressed before the hold does not click when the
        // pointer goes up after it.
        pressedButton_ = nullptr;
        draggedSlider_ = nullptr;
        return;
    }
    const Input& input = engine_->input();
    focus_.process(scene, input);
    const Vec2 point = toCanvas(input.position());
    GameObject* top = controlAt(scene, point);
    pointerOverControl_ = top != nullptr;
    Button* buttonUnder = top != nullptr ? top->getComponent<Button>() : nullptr;

    if (input.pressed()) {
        // With a blocking image on top this is null, so a button beneath it is not pressed.
        pressedButton_ = buttonUnder;
        draggedSlider_ = top != nullptr ? top->getComponent<Slider>() : nullptr;
    }
    // Only the slider taken at the press is asked, not what lies under the pointer now, so the
    // drag goes on when the pointer leaves its rect.
    if (Slider* slider = draggedSlider_.get(); slider != nullptr && input.held()) {
        if (const auto* rect = slider->gameObject().getComponent<UiRect>()) {
            slider->dragTo(point.x, rect->canvasRect());
        }
    }
    if (input.released()) {
        Button* pressed = pressedButton_.get();
        // Cleared before press(), so that whatever the press sets off finds no gesture under way.
        pressedButton_ = nullptr;
        draggedSlider_ = nullptr;
        // Letting go anywhere but on the button that took the press cancels the click.
        if (pressed != nullptr && pressed == buttonUnder) {
            pressed->press();
        }
    }
}

bool Ui::controlAtScreen(Scene& scene, Vec2 screenPoint) const {
    return controlAt(scene, toCanvas(screenPoint)) != nullptr;
}

bool Ui::clickByName(Scene& scene, std::string_view name) {
    Button* button = lastNamed<Button>(scene, name);
    // Cover is not looked at: a button under a panel is pressed all the same.
    if (button == nullptr || !button->interactable) {
        return false;
    }
    button->press();
    return true;
}

std::optional<Vec2> Ui::screenCentreOf(Scene& scene, std::string_view name) const {
    const UiRect* uiRect = lastNamed<UiRect>(scene, name);
    if (uiRect == nullptr) {
        return std::nullopt;
    }
    const Display& display = engine_->display();
    const UiRect::Rect rect = uiRect->canvasRect();
    // The inverse of toCanvas, so a pointer put at this point lands on the rect's centre.
    return Vec2{(rect.x + rect.w / 2) * static_cast<float>(display.screenWidth()) /
                    Canvas::width(display),
                (rect.y + rect.h / 2) * static_cast<float>(display.screenHeight()) /
                    Canvas::height(display)};
}

} // namespace engine
