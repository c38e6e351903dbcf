#include "CanvasPicture.h"
#include "GameSceneFixture.h"
#include "enemies/EnemyController.h"
#include "engine/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOrder.h"
#include "player/DragSteering.h"
#include "screens/ApplicationResolution.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using game::testing::GameSceneTest;

struct Screen {
    int width;
    int height;
};
// 16:9, 16:10, 4:3 and 21:9.
constexpr Screen WideScreens[] = {{1920, 1080}, {1440, 900}, {1024, 768}, {2560, 1080}};

std::string nameOf(Screen s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The camera pans to 0.8 of the helicopter's offset, which is held within 3.5 of the centre.
constexpr float FurthestPan = 0.8f * game::DragSteering::MoveRangeX;

class WideScreenTest : public GameSceneTest {
  protected:
    void useScreen(Screen s) {
        engine().display().setScreenSize(s.width, s.height);
        game::ApplicationResolution::apply(engine());
    }

    engine::Camera& mainCamera() { return *engine::Camera::main(*engine().scene()); }

    // A fresh game scene for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }

    engine::DrawList drawList() {
        engine::DrawList list;
        engine::buildDrawList(*engine().scene(), engine().display(), list);
        return list;
    }
};

class AirWaveOnAWideScreenTest : public WideScreenTest {
  protected:
    game::LaunchOptions launchOptions() const override {
        game::LaunchOptions options;
        options.stage = "airtest";
        options.invincible = true;
        return options;
    }
};

// Left and right canvas edges of everything an object draws, as the world pass reaches them.
struct Span {
    float left = 1e9f;
    float right = -1e9f;
    float top = 1e9f;
    float bottom = -1e9f;
    bool empty() const { return left > right; }
};

void addDrawn(const engine::GameObject& object, const engine::Camera& camera, float canvasWidth,
              float canvasHeight, Span& span) {
    if (!object.activeSelf()) {
        return;
    }
    if (const auto* sprite = object.getComponent<engine::Sprite>();
        sprite != nullptr && sprite->sprite != nullptr) {
        const engine::Vec3 scale = object.lossyScale();
        const float w = static_cast<float>(sprite->sprite->w) * std::abs(scale.x);
        const float h = static_cast<float>(sprite->sprite->h) * std::abs(scale.y);
        const float px = sprite->sprite->pivot.x * w;
        const float py = sprite->sprite->pivot.y * h;
        const float reach = std::hypot(std::max(px, w - px), std::max(py, h - py));
        const engine::Vec3 centre = camera.gameObject().position();
        const float x = canvasWidth / 2 + (object.position().x - centre.x) * 16;
        const float y = canvasHeight / 2 - (object.position().y - centre.y) * 16;
        span.left = std::min(span.left, x - reach);
        span.right = std::max(span.right, x + reach);
        span.top = std::min(span.top, y - reach);
        span.bottom = std::max(span.bottom, y + reach);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        addDrawn(object.child(i), camera, canvasWidth, canvasHeight, span);
    }
}

} // namespace

// The stage maps are 21 units wide and the camera pans up to 2.8 units either way: however
// far it pans, the picture shows ground or frame on every row, never the camera's backdrop.
TEST_F(WideScreenTest, NoRowShowsTheBackgroundBesideTheGround) {
    const std::uint32_t backdrop = CanvasPicture::rgbOf(mainCamera().background);
    engine::GameObject& cameraObject = camera();
    for (const Screen screen : WideScreens) {
        useScreen(screen);
        for (const float y : {10.0f, 120.0f, 280.0f}) {
            for (const float x : {-FurthestPan, FurthestPan}) {
                SCOPED_TRACE(nameOf(screen) + " at " + std::to_string(x) + ", " +
                             std::to_string(y));
                cameraObject.setPosition({x, y, cameraObject.position().z});
                const CanvasPicture picture = CanvasPicture::drawAtCanvasSize(drawList());
                int rowsWithBackdrop = 0;
                for (int row = 0; row < picture.height; ++row) {
                    for (int column = 0; column < picture.width; ++column) {
                        if (picture.at(column, row) == backdrop) {
                            ++rowsWithBackdrop;
                            break;
                        }
                    }
                }
                EXPECT_EQ(rowsWithBackdrop, 0);
            }
        }
    }
}

// With the camera panned as far as it goes towards a side, units released from either side
// come into view across the band's edge, the frame covering the rest of them.
TEST_F(AirWaveOnAWideScreenTest, AirUnitsAreFirstDrawnEnteringAcrossTheEdge) {
    struct Tracked {
        engine::Ref<engine::GameObject> unit;
        bool drawn = false;
    };
    for (const Screen screen : WideScreens) {
        SCOPED_TRACE(nameOf(screen));
        useScreen(screen);
        const engine::CanvasAreas areas = engine::Canvas::areas(engine().display());
        const float canvasWidth = engine::Canvas::width(engine().display());
        const float canvasHeight = engine::Canvas::height(engine().display());
        std::vector<Tracked> tracked;
        int entered = 0;
        for (int frame = 0; frame < 40 * 60; ++frame) {
            // Half the time hard against the right, half against the left.
            const float side = (frame / 600) % 2 == 0 ? game::DragSteering::MoveRangeX
                                                      : -game::DragSteering::MoveRangeX;
            engine::GameObject& helicopter = *session().Player();
            helicopter.setLocalPosition({side, helicopter.localPosition().y, 0});
            headless->frames(1);
            engine::GameObject* sky = session().SkyArea();
            ASSERT_NE(sky, nullptr);
            for (std::size_t i = 0; i < sky->childCount(); ++i) {
                engine::GameObject& child = sky->child(i);
                const bool known =
                    std::any_of(tracked.begin(), tracked.end(),
                                [&](const Tracked& t) { return t.unit.get() == &child; });
                if (!known && child.getComponent<game::EnemyController>() != nullptr) {
                    tracked.push_back({&child});
                }
            }
            for (Tracked& t : tracked) {
                engine::GameObject* unit = t.unit.get();
                if (unit == nullptr || t.drawn || unit->destroyRequested()) {
                    continue;
                }
                Span span;
                addDrawn(*unit, mainCamera(), canvasWidth, canvasHeight, span);
                const float bandRight = areas.band.x + areas.band.w;
                if (span.empty() || span.right < areas.band.x || span.left > bandRight ||
                    span.bottom < 0 || span.top > canvasHeight) {
                    continue;
                }
                t.drawn = true;
                ++entered;
                const bool acrossAnEdge = span.left < areas.band.x || span.right > bandRight ||
                                          span.top < 0 || span.bottom > canvasHeight;
                EXPECT_TRUE(acrossAnEdge)
                    << unit->name() << " appeared inside the playfield at canvas x " << span.left
                    << ".." << span.right << ", y " << span.top << ".." << span.bottom;
            }
        }
        EXPECT_GT(entered, 20);
        restart();
    }
}

// Where the picture shows a world point, the pointer there maps back to that point, on
// portrait and wide screens alike.
TEST_F(WideScreenTest, ThePointerMapsToTheWorldPointDrawnUnderIt) {
    const engine::SpriteFrame* body = engine().content().findSprite("player_body");
    ASSERT_NE(body, nullptr);
    std::vector<Screen> screens(std::begin(WideScreens), std::end(WideScreens));
    screens.push_back({1280, 2280});
    screens.push_back({1080, 2400});
    for (const Screen screen : screens) {
        SCOPED_TRACE(nameOf(screen));
        useScreen(screen);
        camera().setPosition({FurthestPan, 40, camera().position().z});
        const engine::DrawList list = drawList();
        const auto drawn = std::find_if(
            list.commands.begin(), list.commands.end(), [body](const engine::DrawCommand& c) {
                return c.sheet == body->sheet && c.sx == body->x && c.sy == body->y;
            });
        ASSERT_NE(drawn, list.commands.end());
        const engine::Vec3 underPointer = mainCamera().screenToWorld(
            {(drawn->x + drawn->pivotX) * static_cast<float>(screen.width) / list.canvasWidth,
             (list.canvasHeight - drawn->y - drawn->pivotY) * static_cast<float>(screen.height) /
                 list.canvasHeight,
             0});
        const engine::Vec3 helicopter = session().Player()->position();
        // Drawing rounds to whole canvas pixels, a sixteenth of a unit.
        EXPECT_NEAR(underPointer.x, helicopter.x, 1.0f / 32);
        EXPECT_NEAR(underPointer.y, helicopter.y, 1.0f / 32);
    }
}

// Nothing of the layout is kept from one size to the next: turned to landscape and back, the
// game scene draws exactly what it drew before.
TEST_F(WideScreenTest, TurnedSidewaysAndBackThePictureIsTheSame) {
    // The clock stands still, so that only the screen's size changes between pictures.
    headless->setStep(0);
    useScreen({384, 684});
    headless->frames(1);
    const CanvasPicture portrait = CanvasPicture::drawAtCanvasSize(drawList());
    for (const Screen screen : WideScreens) {
        SCOPED_TRACE(nameOf(screen));
        useScreen(screen);
        headless->frames(1);
        EXPECT_GT(CanvasPicture::drawAtCanvasSize(drawList()).width, portrait.width);
        useScreen({384, 684});
        headless->frames(1);
        EXPECT_EQ(CanvasPicture::drawAtCanvasSize(drawList()).rgb, portrait.rgb);
    }
}

// A screen of extreme shape asks for a canvas of millions of pixels a side: it gets the largest
// the renderer makes, drawn letterboxed, and one line says so however often the shape comes
// back (from the start, a resize or a rotation).
TEST_F(WideScreenTest, AScreenOfExtremeShapeGetsTheLargestCanvasSaidOnce) {
    testing::internal::CaptureStderr();
    useScreen({16384, 1});
    headless->frames(2);
    engine::DrawList list = drawList();
    EXPECT_EQ(list.canvasWidth, engine::Display::LargestCanvasSide);
    EXPECT_EQ(list.canvasHeight, engine::Canvas::WorldHeight);
    engine().resizeScreen(1, 16384);
    headless->frames(2);
    list = drawList();
    EXPECT_EQ(list.canvasWidth, engine::Canvas::MinimumWidth);
    EXPECT_EQ(list.canvasHeight, engine::Display::LargestCanvasSide);
    // A window's renderer may make less.
    engine().display().limitCanvasSide(2048);
    engine().resizeScreen(16384, 1);
    headless->frames(2);
    EXPECT_EQ(drawList().canvasWidth, 2048);
    engine().resizeScreen(1920, 1080);
    headless->frames(1);
    EXPECT_FALSE(engine::Canvas::capped(engine().display()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "screen 16384x1: the picture is capped at 4096x228 canvas pixels, the most the "
              "renderer makes, and letterboxed\n");
}

// The right panel's readouts follow the session; the area shows only there, the power level
// on portrait screens too.
TEST_F(WideScreenTest, TheSidePanelShowsTheAreaAndThePowerLevel) {
    engine::GameObject& pips = *engine().scene()->find("Canvas/PowerGauge/Pips");
    engine::GameObject& area = *engine().scene()->find("Canvas/AreaText");
    const auto shown = [this](const engine::GameObject& o) {
        const auto all = engine::uiObjectsInDrawOrder(*engine().scene());
        return std::find(all.begin(), all.end(), &o) != all.end();
    };
    useScreen({1920, 1080});
    player().SetPowerUpLevel(3);
    headless->frames(1);
    EXPECT_TRUE(shown(pips));
    EXPECT_FLOAT_EQ(pips.getComponent<engine::UiRect>()->size.x, 4 * 8);
    EXPECT_EQ(area.getComponent<engine::Text>()->text, "1");
    session().NextStage();
    player().SetPowerUpLevel(0);
    headless->frames(1);
    EXPECT_FLOAT_EQ(pips.getComponent<engine::UiRect>()->size.x, 8);
    EXPECT_EQ(area.getComponent<engine::Text>()->text, "2");
    useScreen({1080, 1920});
    EXPECT_TRUE(shown(pips));
    EXPECT_FALSE(shown(area));
}
