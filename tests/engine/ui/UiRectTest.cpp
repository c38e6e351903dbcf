#include "ComponentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepInSafeArea.h"
#include "engine/ui/PanelPlacement.h"
#include "engine/ui/UiOrder.h"

#include <algorithm>

using namespace engine;

namespace {

struct Layout {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 size;
    Vec2 offset;
    UiRect::Rect expected;
};

void apply(GameObject& object, const Layout& layout) {
    auto* rect = object.getComponent<UiRect>();
    if (rect == nullptr) {
        rect = &object.addComponent<UiRect>();
    }
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->pivot = layout.pivot;
    rect->size = layout.size;
    object.setLocalPosition({layout.offset.x, layout.offset.y, 0});
}

void expectRect(const UiRect::Rect& actual, const UiRect::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
    EXPECT_FLOAT_EQ(actual.h, expected.h);
}

struct UiRectTest : ComponentFixture {
    GameObject& root = canvas("Canvas");
};

} // namespace

// Against the 128 x 228 canvas of the reference screen.
TEST_F(UiRectTest, AnchorsPivotAndStretchOnTheCanvas) {
    const std::vector<Layout> table{
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 30}, {0, 0}, {14, 99, 100, 30}},
        {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 7}, {5, 7, 20, 10}},
        {{1, 1}, {1, 1}, {1, 1}, {20, 10}, {-2, -3}, {106, 215, 20, 10}},
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {40, 12}, {0, 6}, {44, 6, 40, 12}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 128, 228}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {0, 0}, {4, 4, 120, 220}},
        {{0, 0}, {1, 1}, {0, 1}, {-10, 0}, {0, 0}, {0, 0, 118, 228}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 10}, {0, 10, 128, 20}},
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-28, 16}, {3, 0}, {17, 106, 100, 16}},
    };
    GameObject& box = scene.createObject("Box", &root);
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        apply(box, table[i]);
        expectRect(box.getComponent<UiRect>()->canvasRect(), table[i].expected);
    }
}

TEST_F(UiRectTest, ParentRectThroughObjectsWithoutOne) {
    GameObject& panel = scene.createObject("Panel", &root);
    apply(panel, {{0, 0}, {0, 0}, {0, 0}, {60, 40}, {10, 20}, {}});
    GameObject& group = scene.createObject("Group", &panel);
    GameObject& fill = scene.createObject("Fill", &group);
    apply(fill, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}});
    expectRect(fill.getComponent<UiRect>()->canvasRect(), {10, 20, 60, 40});
    GameObject& corner = scene.createObject("Corner", &panel);
    apply(corner, {{1, 0}, {1, 0}, {1, 0}, {10, 10}, {0, 0}, {}});
    expectRect(corner.getComponent<UiRect>()->canvasRect(), {60, 20, 10, 10});
}

TEST_F(UiRectTest, CanvasKeepsTheWorldsHeightOrTheNarrowestWidth) {
    GameObject& fill = scene.createObject("Fill", &root);
    apply(fill, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}});
    struct Case {
        int screenWidth, screenHeight;
        float canvasWidth, canvasHeight;
    };
    const Case cases[] = {
        {1280, 2280, 128, 228},        // the reference display
        {2280, 2280, 228, 228},        // wider: side panels beside the portrait band
        {1080, 1920, 128.25f, 228},    // 9:16 is a hair wider than the reference
        {1080, 2400, 128, 284.44446f}, // a tall phone: taller canvas, same width
        {390, 844, 128, 277.0051f},
    };
    for (const Case& c : cases) {
        headless->display().setScreenSize(c.screenWidth, c.screenHeight);
        expectRect(fill.getComponent<UiRect>()->canvasRect(),
                   {0, 0, c.canvasWidth, c.canvasHeight});
    }
}

TEST(CanvasAreasTest, AWideCanvasKeepsAWholePixelPortraitBandBetweenItsSidePanels) {
    struct Case {
        float canvasWidth, canvasHeight;
        float bandX, leftWidth, rightWidth;
    };
    const Case cases[] = {
        {128, 228, 0, 0, 0},              // portrait: the band is the canvas
        {128, 284.4f, 0, 0, 0},           // a tall phone
        {128.25f, 228, 0, 0, 1},          // 9:16: the hair's whole column, at the right
        {228, 228, 50, 50, 50},           // square
        {405.33334f, 228, 139, 139, 139}, // 16:9: whole pixels, the last one hanging off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvasWidth);
        const CanvasAreas areas = CanvasAreas::of(c.canvasWidth, c.canvasHeight);
        expectRect(areas.band, {c.bandX, 0, 128, c.canvasHeight});
        expectRect(areas.leftPanel, {0, 0, c.leftWidth, c.canvasHeight});
        expectRect(areas.rightPanel, {c.bandX + 128, 0, c.rightWidth, c.canvasHeight});
    }
}

// A score corner of the band that moves into the left panel once that panel has room, and a
// readout that only the panel shows.
TEST_F(UiRectTest, PanelPlacementMovesIntoASidePanelWithRoomAndOnlyInPanelHidesOtherwise) {
    GameObject& score = scene.createObject("Score", &root);
    apply(score, {{0, 1}, {0, 1}, {0, 1}, {48, 8}, {4, -3}, {}});
    score.getComponent<UiRect>()->area = UiRect::Area::Band;
    auto& placement = score.addComponent<PanelPlacement>();
    placement.offset = {0, -10};
    placement.minimumPanelWidth = 64;
    GameObject& power = scene.createObject("Power", &root);
    apply(power, {{0, 1}, {0, 1}, {0, 1}, {48, 8}, {0, 0}, {}});
    power.addComponent<PanelPlacement>().onlyInPanel = true;
    GameObject& child = scene.createObject("Pips", &power);
    apply(child, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}});
    const auto shown = [&](const GameObject& o) {
        const auto all = uiObjectsInDrawOrder(scene);
        return std::find(all.begin(), all.end(), &o) != all.end();
    };
    struct Case {
        int screenWidth, screenHeight;
        UiRect::Rect score;
        bool powerShown;
    };
    const Case cases[] = {
        {1280, 2280, {4, 217, 48, 8}, false},    // portrait: as it always was
        {1536, 2048, {26, 217, 48, 8}, false},   // 3:4: panels of 22 and 21, the band's corner
        {1920, 1080, {45.5f, 210, 48, 8}, true}, // the left panel, 139 wide: top centre, 10 down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        headless->display().setScreenSize(c.screenWidth, c.screenHeight);
        expectRect(score.getComponent<UiRect>()->canvasRect(), c.score);
        EXPECT_EQ(shown(power), c.powerShown);
        EXPECT_EQ(shown(child), c.powerShown);
    }
}

// A phone's notch, rounded corners and home indicator: the band's readouts and the side panels
// keep inside the safe area, while what fills the whole canvas still does.
TEST_F(UiRectTest, TheBandAndThePanelsKeepInsideTheSafeArea) {
    const auto placed = [this](const char* name, const Layout& layout, UiRect::Area area) {
        GameObject& object = scene.createObject(name, &root);
        apply(object, layout);
        object.getComponent<UiRect>()->area = area;
        return object.getComponent<UiRect>();
    };
    const UiRect* score =
        placed("Score", {{0, 1}, {0, 1}, {0, 1}, {48, 8}, {4, -3}, {}}, UiRect::Area::Band);
    const UiRect* lives =
        placed("Lives", {{1, 0}, {1, 0}, {1, 0}, {20, 8}, {0, 0}, {}}, UiRect::Area::Band);
    const UiRect* note =
        placed("Note", {{0, 1}, {0, 1}, {0, 1}, {20, 8}, {0, 0}, {}}, UiRect::Area::LeftPanel);
    const UiRect* fade =
        placed("Fade", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}}, UiRect::Area::Canvas);
    struct Case {
        int screenWidth, screenHeight;
        Display::Insets insets;
        UiRect::Rect score, lives, note, fade;
    };
    // 1280 x 2280 is ten screen pixels to the canvas pixel; 2280 x 1280 gives a canvas 406.125
    // wide with a 139-pixel left panel, 5.6 screen pixels to the canvas pixel.
    const Case cases[] = {
        {1280, 2280, {}, {4, 217, 48, 8}, {108, 0, 20, 8}, {0, 220, 20, 8}, {0, 0, 128, 228}},
        {1280,
         2280,
         {0, 470, 0, 340},
         {4, 170, 48, 8},
         {108, 34, 20, 8},
         {0, 173, 20, 8},
         {0, 0, 128, 228}},
        {1280,
         2280,
         {100, 0, 200, 0},
         {14, 217, 48, 8},
         {88, 0, 20, 8},
         {10, 220, 20, 8},
         {0, 0, 128, 228}},
        {2280,
         1280,
         {560, 0, 0, 0},
         {143, 217, 48, 8},
         {247, 0, 20, 8},
         {99.75f, 220, 20, 8},
         {0, 0, 406.125f, 228}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " " + std::to_string(c.insets.left) + " " +
                     std::to_string(c.insets.top));
        headless->display().setScreenSize(c.screenWidth, c.screenHeight);
        headless->display().setSafeInsets(c.insets);
        expectRect(score->canvasRect(), c.score);
        expectRect(lives->canvasRect(), c.lives);
        expectRect(note->canvasRect(), c.note);
        expectRect(fade->canvasRect(), c.fade);
    }
}

// A screen's own layout keeps out of the unsafe edges as one piece: a title, a menu whose button
// hangs below it, and a panel not shown now all move by the same least whole-pixel shift, or
// are centred on the safe area when they cannot fit; what fills the canvas stays.
TEST_F(UiRectTest, AScreensLayoutMovesAsOneInsideTheSafeArea) {
    GameObject& title = uiBox("Title", root, 64, 194, 100, 20);
    title.addComponent<Image>();
    GameObject& menu = uiBox("Menu", root, 64, 54, 100, 60);
    GameObject& back = uiBox("Back", menu, 50, -2, 60, 16);
    back.addComponent<Button>();
    GameObject& hidden = uiBox("Hidden", root, 64, 214, 20, 10);
    hidden.addComponent<Image>();
    hidden.setActive(false);
    for (GameObject* member : {&title, &menu, &hidden}) {
        member->addComponent<KeepInSafeArea>();
    }
    GameObject& fade = scene.createObject("Fade", &root);
    apply(fade, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}});
    // Without a shift they show x 14 to 114, y 14 (the button) to 219 (the hidden panel).
    struct Case {
        Display::Insets insets;
        Vec2 shift;
    };
    const Case cases[] = {
        {{}, {0, 0}},
        {{0, 0, 0, 50}, {0, 0}},     // already clear of a thin strip
        {{0, 0, 0, 200}, {0, 6}},    // up off the bottom strip
        {{0, 0, 0, 205}, {0, 7}},    // in whole pixels
        {{0, 5, 0, 225}, {0, 8.5f}}, // unless only part of one is left
        {{0, 100, 0, 0}, {0, -1}},   // down from the top, by the hidden panel
        {{0, 310, 0, 200}, {0, -8}}, // taller than the safe area: centred on it
        {{200, 0, 0, 0}, {6, 0}},    // right of a notch on the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.insets.left) + " " + std::to_string(c.insets.top) + " " +
                     std::to_string(c.insets.bottom));
        headless->display().setSafeInsets(c.insets);
        expectRect(title.getComponent<UiRect>()->canvasRect(),
                   {14 + c.shift.x, 184 + c.shift.y, 100, 20});
        expectRect(back.getComponent<UiRect>()->canvasRect(),
                   {34 + c.shift.x, 14 + c.shift.y, 60, 16});
        expectRect(fade.getComponent<UiRect>()->canvasRect(), {0, 0, 128, 228});
    }
    // A member that moves is followed from the next frame: the hidden panel lowered below the
    // top strip leaves nothing to move.
    headless->display().setSafeInsets({0, 100, 0, 0});
    hidden.setLocalPosition({64, 200, 0});
    headless.frames(1);
    expectRect(title.getComponent<UiRect>()->canvasRect(), {14, 184, 100, 20});
    // Off the canvas is left out: with no insets, a button rolled mostly below the bottom edge
    // moves nothing.
    headless->display().setSafeInsets({});
    menu.setLocalPosition({64, 30, 0});
    headless.frames(1);
    expectRect(back.getComponent<UiRect>()->canvasRect(), {34, -10, 60, 16});
    expectRect(title.getComponent<UiRect>()->canvasRect(), {14, 184, 100, 20});
}
