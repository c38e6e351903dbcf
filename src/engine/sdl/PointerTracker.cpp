/*
 * Folds SDL mouse and touch events into one position and one pressed state. handle() writes them
 * as events arrive, down() and position() read them, and frameTaken() clears the tap once a frame
 * has used it. While finger_ holds an id, mouse motion and other fingers leave the position alone.
 */
#include "engine/sdl/PointerTracker.h"

namespace engine {

namespace {
// Window coordinates (points) to drawable pixels, which differ on high-density displays.
Vec2 toDrawable(SDL_Window* window, float x, float y) {
    int windowW = 1;
    int windowH = 1;
    int drawableW = 1;
    int drawableH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &drawableW, &drawableH);
    // A window 480 points wide with 960 pixels of output takes x = 100 to 200.
    return {x * static_cast<float>(drawableW) / static_cast<float>(windowW),
            y * static_cast<float>(drawableH) / static_cast<float>(windowH)};
}

Vec2 fingerPosition(SDL_Window* window, const SDL_TouchFingerEvent& finger) {
    int drawableW = 1;
    int drawableH = 1;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &drawableW, &drawableH);
    // SDL gives finger coordinates as fractions of the window, so 0.5 across 960 pixels is 480.
    return {finger.x * static_cast<float>(drawableW), finger.y * static_cast<float>(drawableH)};
}
} // namespace

void PointerTracker::handle(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes from touches are skipped, or one touch would count twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            down_ = event.type == SDL_MOUSEBUTTONDOWN;
            // A release keeps an earlier tap set.
            tapped_ = tapped_ || down_;
            position_ = toDrawable(window, static_cast<float>(event.button.x),
                                   static_cast<float>(event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
            position_ = toDrawable(window, static_cast<float>(event.motion.x),
                                   static_cast<float>(event.motion.y));
        }
        break;
    case SDL_FINGERDOWN:
        if (!finger_) {
            finger_ = event.tfinger.fingerId;
            down_ = true;
            tapped_ = true;
            position_ = fingerPosition(window, event.tfinger);
        }
        break;
    case SDL_FINGERMOTION:
        // An empty finger_ equals no id, so untracked fingers fall through here.
        if (finger_ == event.tfinger.fingerId) {
            position_ = fingerPosition(window, event.tfinger);
        }
        break;
    case SDL_FINGERUP:
        if (finger_ == event.tfinger.fingerId) {
            finger_.reset();
            down_ = false;
            position_ = fingerPosition(window, event.tfinger);
        }
        break;
    default:
        break;
    }
}

} // namespace engine
