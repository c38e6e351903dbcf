/*
 * Moves a single focus among the controls with direction keys and confirm. candidates lists the
 * reachable controls afresh from the draw order, first and next choose among them by their
 * centres, and process moves the focus, steps a slider or presses a button. Only focused_ lasts
 * between calls; process looks it up in the new list before acting on it, so a control that has
 * been covered, hidden or disabled loses the focus.
 */
#include "engine/ui/UiFocus.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiOrder.h"

#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// A slider steps a tenth of its range a press (a whole number at least, for whole numbers).
constexpr float SliderSteps = 10;

// The plain pointer is for use within one call; what is kept longer goes into focused_.
struct Candidate {
    Behaviour* control;
    Vec2 centre;
};

// Returns either a Button or a Slider, or null; the casts in process rest on that.
Behaviour* focusable(GameObject& object) {
    if (auto* button = object.getComponent<Button>(); button != nullptr && button->interactable) {
        return button;
    }
    return object.getComponent<Slider>();
}

// A button that is not interactable still covers what lies beneath it, as it does for the pointer,
// though focusable passes it over.
bool blocksPointer(const GameObject& object) {
    if (object.getComponent<Button>() != nullptr || object.getComponent<Slider>() != nullptr) {
        return true;
    }
    const auto* image = object.getComponent<Image>();
    return image != nullptr && image->blocksPointer;
}

Vec2 centreOf(const UiRect::Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The controls the pointer could press: nothing drawn later that blocks the pointer covers
// their centre.
std::vector<Candidate> candidates(Scene& scene) {
    const Display& display = scene.engine().display();
    const UiRect::Rect screen{0, 0, Canvas::width(display), Canvas::height(display)};
    const std::vector<GameObject*>& order = uiObjectsInDrawOrder(scene);
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto* rect = order[i]->getComponent<UiRect>();
        Behaviour* control = rect != nullptr ? focusable(*order[i]) : nullptr;
        if (control == nullptr) {
            continue;
        }
        const Vec2 centre = centreOf(rect->canvasRect());
        // A centre off the canvas counts as covered from the start, which also skips the search
        // below.
        bool covered = !screen.contains(centre);
        // Only objects later in the draw order can lie on top. The control's own descendants are
        // left out, or a blocking image inside a slider would hide the slider itself.
        for (std::size_t j = i + 1; j < order.size() && !covered; ++j) {
            const auto* above = order[j]->getComponent<UiRect>();
            covered = above != nullptr && blocksPointer(*order[j]) &&
                      !order[j]->isDescendantOf(*order[i]) && above->canvasRect().contains(centre);
        }
        if (!covered) {
            found.push_back({control, centre});
        }
    }
    return found;
}

// The topmost, then leftmost, control: where a reader starts.
Behaviour* first(const std::vector<Candidate>& all) {
    const Candidate* best = nullptr;
    for (const Candidate& c : all) {
        // UI units grow upwards, so the topmost control has the largest y.
        if (best == nullptr || c.centre.y > best->centre.y ||
            (c.centre.y == best->centre.y && c.centre.x < best->centre.x)) {
            best = &c;
        }
    }
    return best != nullptr ? best->control : nullptr;
}

// The nearest control in the direction, counting sideways distance twice; nullptr at the edge.
Behaviour* next(const std::vector<Candidate>& all, Vec2 from, int dx, int dy) {
    Behaviour* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : all) {
        const Vec2 d = c.centre - from;
        // For a press to the right, along is the distance in x and across the distance in y. A
        // control 30 right and 10 up scores 50, so it beats one 52 straight ahead but loses to one
        // at 40.
        const float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
        const float across = std::abs(d.x * static_cast<float>(dy) - d.y * static_cast<float>(dx));
        // This leaves out the current control, at distance zero, and those level with it or
        // behind.
        if (along <= 0.5f) {
            continue;
        }
        if (const float score = along + 2 * across; score < bestScore) {
            bestScore = score;
            best = c.control;
        }
    }
    return best;
}

} // namespace

void UiFocus::process(Scene& scene, const Input& input) {
    const int dx = input.focusX();
    const int dy = input.focusY();
    // Done before the early return, so a pointer press takes the focus away without any key.
    if (input.pressed()) {
        focused_ = nullptr;
    }
    // Comparing controls with all those drawn above them is spared when there is nothing to do.
    // While something has the focus the search runs every frame, to notice when that control can
    // no longer be reached.
    if (dx == 0 && dy == 0 && !input.confirmPressed() && focused_.get() == nullptr) {
        return;
    }
    const std::vector<Candidate> all = candidates(scene);
    const Candidate* current = nullptr;
    for (const Candidate& c : all) {
        if (c.control == focused_.get()) {
            current = &c;
        }
    }
    if (current == nullptr) {
        // A panel closed or opened over it: the focus starts again at the next press.
        focused_ = nullptr;
        // The first direction press only puts the focus on the starting control and moves no
        // further; confirm without a focus does nothing.
        if (dx != 0 || dy != 0) {
            focused_ = first(all);
        }
        return;
    }
    auto* slider = current->control->drawing() == Behaviour::Drawing::Slider
                       ? static_cast<Slider*>(current->control)
                       : nullptr;
    // A slider uses up left and right; up and down go on to the next branch, so the focus can
    // still leave it.
    if (slider != nullptr && dx != 0) {
        float step = (slider->maxValue - slider->minValue) / SliderSteps;
        if (slider->wholeNumbers) {
            // Without the minimum of one, a range of 0 to 4 would step by 0.4, round to 0 and stay
            // put.
            step = std::max(1.0f, std::round(step));
        }
        slider->setValue(slider->value() + step * static_cast<float>(dx));
    } else if (dx != 0 || dy != 0) {
        // With nothing further in that direction the focus stays where it is.
        if (Behaviour* to = next(all, current->centre, dx, dy)) {
            focused_ = to;
        }
    } else if (input.confirmPressed() && slider == nullptr) {
        // The press may change the interface, so it comes last: nothing in the candidate list is
        // read after it.
        static_cast<Button*>(current->control)->press();
    }
}

void UiFocus::focusFirst(Scene& scene) {
    focused_ = first(candidates(scene));
}

std::optional<UiRect::Rect> UiFocus::focusedRect() const {
    const Behaviour* control = focused_.get();
    if (control == nullptr) {
        return std::nullopt;
    }
    const auto* rect = control->gameObject().getComponent<UiRect>();
    // The object may have been switched off since process last ran, and then no focus is drawn.
    if (rect == nullptr || !control->gameObject().activeInHierarchy()) {
        return std::nullopt;
    }
    return rect->canvasRect();
}

} // namespace engine
