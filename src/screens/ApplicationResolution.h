#pragma once

namespace engine {
class Engine;
}

namespace game {

// Sets up the display and input once at application start, before the first scene: a
// rendering resolution that scales the screen to the 1280 x 2280 reference, vertical sync
// off, 60 frames a second, one finger only.
class ApplicationResolution {
  public:
    struct Resolution {
        int width = 0;
        int height = 0;
        friend bool operator==(Resolution, Resolution) = default;
    };

    // 9:16 or wider screens render 2280 pixels high, narrower ones 1280 wide. Single-precision
    // floats, fractions dropped, so a side can come out a pixel short.
    static Resolution resolutionFor(int screenWidth, int screenHeight);

    static void apply(engine::Engine& engine);
};

} // namespace game
