#include "ScreenFixture.h"
#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/ApplicationResolution.h"

namespace game::testing {
namespace {

struct Shape {
    int width, height;
};

// What a screen of one size shows: the requested resolution, the canvas and where screen
// points land in the world (relative to the camera, which flies the same in both runs).
struct View {
    int resolutionW, resolutionH;
    float canvasW, canvasH;
    std::vector<engine::Vec3> worldPoints;
};

class ScreenResizeTest : public ScreenTest {
  protected:
    void start(Shape shape) {
        engine().display().setScreenSize(shape.width, shape.height);
        ApplicationResolution::apply(engine());
        open("GameScene");
    }

    View view() {
        const engine::Display& display = engine().display();
        const engine::Camera* camera = engine::Camera::main(scene());
        EXPECT_NE(camera, nullptr);
        View v{display.resolutionWidth(),
               display.resolutionHeight(),
               engine::Canvas::width(display),
               engine::Canvas::height(display),
               {}};
        const auto w = static_cast<float>(display.screenWidth());
        const auto h = static_cast<float>(display.screenHeight());
        for (const engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{w / 2, h / 2},
                                     engine::Vec2{w, h}, engine::Vec2{w / 4, h * 3 / 4}}) {
            v.worldPoints.push_back(camera->screenToWorld({p.x, p.y, 0}) -
                                    camera->gameObject().position());
        }
        return v;
    }
};

TEST_F(ScreenResizeTest, ResizedScreenLandsWhereStartingAtThatSizeDoes) {
    const std::pair<Shape, Shape> cases[] = {
        {{480, 853}, {1920, 1080}},   // full screen on a desktop monitor
        {{390, 844}, {844, 390}},     // a phone turned to landscape
        {{1920, 1080}, {720, 405}},   // a smaller window
        {{1280, 2280}, {1440, 3120}}, // a taller screen: the canvas grows upwards
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(std::to_string(from.width) + "x" + std::to_string(from.height) + " to " +
                     std::to_string(to.width) + "x" + std::to_string(to.height));
        restart();
        start(to);
        headless->frames(31);
        const View fresh = view();

        restart();
        start(from);
        headless->frames(30);
        engine().resizeScreen(to.width, to.height);
        headless->frames(1);
        const View resized = view();

        EXPECT_EQ(resized.resolutionW, fresh.resolutionW);
        EXPECT_EQ(resized.resolutionH, fresh.resolutionH);
        EXPECT_FLOAT_EQ(resized.canvasW, fresh.canvasW);
        EXPECT_FLOAT_EQ(resized.canvasH, fresh.canvasH);
        for (std::size_t i = 0; i < fresh.worldPoints.size(); ++i) {
            EXPECT_NEAR(resized.worldPoints[i].x, fresh.worldPoints[i].x, 1e-4) << "point " << i;
            EXPECT_NEAR(resized.worldPoints[i].y, fresh.worldPoints[i].y, 1e-4) << "point " << i;
        }
        const auto resizes = eventsNamed("resize");
        ASSERT_EQ(resizes.size(), 1u);
        EXPECT_EQ(resizes[0]["width"], to.width);
        EXPECT_EQ(resizes[0]["height"], to.height);
        EXPECT_FLOAT_EQ(resizes[0]["canvas_width"].get<float>(), fresh.canvasW);
        EXPECT_FLOAT_EQ(resizes[0]["canvas_height"].get<float>(), fresh.canvasH);
    }
}

TEST_F(ScreenResizeTest, ResizeEventGivesTheCanvasPixelSizeInTheWindow) {
    start({480, 853});
    // The reference shape at half size: the canvas exactly five times.
    engine().resizeScreen(640, 1140);
    // The same size again is no change and no event.
    engine().resizeScreen(640, 1140);
    const auto resizes = eventsNamed("resize");
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_FLOAT_EQ(resizes[0]["canvas_width"].get<float>(), 128);
    EXPECT_FLOAT_EQ(resizes[0]["canvas_height"].get<float>(), 228);
    EXPECT_FLOAT_EQ(resizes[0]["scale"].get<float>(), 5);
}

} // namespace
} // namespace game::testing
