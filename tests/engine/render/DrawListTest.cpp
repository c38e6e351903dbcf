/*
 * Builds scenes in a headless engine, turns them into a draw list and checks the commands for
 * number, order, source area, box and colour. Each test sets up objects, calls draw() and reads
 * the shared list, which is rebuilt on every call. On the default 128 x 228 canvas the camera at
 * (0, 5) sits on the centre and a unit is 16 pixels, so a world point lands at x = 64 + 16 * wx
 * and y = 114 - 16 * (wy - 5). Interface boxes are given by their centre, measured from the bottom
 * left, and come out as top-left boxes with y running down.
 */
#include "engine/render/DrawList.h"

#include "ComponentFixture.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "engine/TileLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

struct DrawListTest : ComponentFixture {
    // Members are initialised in this order after the ComponentFixture base, so the scene already
    // exists here, and the camera object comes first in the tree, ahead of what a test adds.
    GameObject& cameraObject = scene.createObject("Main Camera");
    // 16 x 8, pivot at the bottom centre (pivots run from the frame's top left).
    const SpriteFrame& flame = frame("flame", 16, 8, {0.5f, 1});
    DrawList list;

    DrawListTest() {
        cameraObject.setTag("MainCamera");
        cameraObject.setPosition({0, 5, -10});
        cameraObject.addComponent<Camera>().background = {0.1f, 0.2f, 0.3f, 1};
    }

    // The sprite keeps a pointer to the frame, so the frame must outlive it; the tests pass frames
    // that the fixture's content holds, not temporaries.
    Sprite& sprite(const std::string& name, Vec3 position, const SpriteFrame& f,
                   GameObject* parent = nullptr) {
        GameObject& o = scene.createObject(name, parent);
        o.setPosition(position);
        auto& s = o.addComponent<Sprite>();
        s.sprite = &f;
        return s;
    }
    // The same list is passed in every time and its old commands are replaced, so a reference to a
    // command must not be used after the next draw().
    const DrawList& draw() {
        buildDrawList(scene, headless->display(), list);
        return list;
    }
};

void expectBox(const DrawCommand& c, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(c.x, x);
    EXPECT_FLOAT_EQ(c.y, y);
    EXPECT_FLOAT_EQ(c.w, w);
    EXPECT_FLOAT_EQ(c.h, h);
}

} // namespace

TEST_F(DrawListTest, SpriteAtTheCameraCentrePutsItsPivotAtTheCanvasCentre) {
    sprite("Flame", {0, 5, 0}, flame).color = {1, 0, 0, 0.5f};
    draw();
    EXPECT_FLOAT_EQ(list.canvasWidth, 128);
    EXPECT_FLOAT_EQ(list.canvasHeight, 228);
    EXPECT_EQ(list.clear, (Rgba{0.1f, 0.2f, 0.3f, 1}));
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.sheet, &sheet);
    // The pivot is 0.5 * 16 = 8 across and 1 * 8 = 8 down the frame, so the box starts at (64 - 8,
    // 114 - 8) = (56, 106).
    expectBox(c, 56, 106, 16, 8);
    EXPECT_FLOAT_EQ(c.x + c.pivotX, 64);
    EXPECT_FLOAT_EQ(c.y + c.pivotY, 114);
    EXPECT_EQ(c.color, (Rgba{1, 0, 0, 0.5f}));
}

TEST_F(DrawListTest, TransformRotationScaleAndWholePixels) {
    Sprite& s = sprite("Flame", {1.03f, 5.5f, 0}, flame);
    s.gameObject().setRotation(90);
    s.gameObject().setLocalScale({-2, 1, 1});
    draw();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    // Counterclockwise in the world is clockwise on the y-down canvas.
    EXPECT_FLOAT_EQ(c.angle, -90);
    // A negative scale becomes a flip plus a positive size: -2 * 16 gives a width of 32 with
    // flipX, and the pivot moves to 16.
    EXPECT_TRUE(c.flipX);
    EXPECT_FALSE(c.flipY);
    EXPECT_FLOAT_EQ(c.w, 32);
    EXPECT_FLOAT_EQ(c.pivotX, 16);
    EXPECT_FLOAT_EQ(c.x, 64); // 64 + 16.48 - 16, rounded
    // Half a unit above the camera is 8 pixels up, so the pivot is at 106 and the box, taken
    // before rotation, starts 8 higher at 98.
    EXPECT_FLOAT_EQ(c.y, 98);
}

TEST_F(DrawListTest, SortedByOrderThenTreeOrder) {
    // The frames differ in their source x, so sx tells which sprite a command came from.
    const SpriteFrame& a = add(content.sprites, "a", SpriteFrame{"a", &sheet, 10, 0, 4, 4});
    const SpriteFrame& b = add(content.sprites, "b", SpriteFrame{"b", &sheet, 20, 0, 4, 4});
    const SpriteFrame& c = add(content.sprites, "c", SpriteFrame{"c", &sheet, 30, 0, 4, 4});
    const SpriteFrame& d = add(content.sprites, "d", SpriteFrame{"d", &sheet, 40, 0, 4, 4});
    sprite("A", {0, 5, 0}, a).order = 5;
    Sprite& parent = sprite("B", {0, 5, 0}, b);
    parent.order = -1;
    sprite("C", {0, 5, 0}, c).order = 5;
    sprite("D", {0, 5, 0}, d, &parent.gameObject()).order = 5;
    draw();
    std::vector<int> sources;
    for (const DrawCommand& command : list.commands) {
        sources.push_back(command.sx);
    }
    // B comes first with order -1. A, D and C share order 5 and follow the tree depth first, so D,
    // a child of B, goes before C although it was created later. D's order isn't added to its
    // parent's: 5 - 1 = 4 would have put it before A.
    EXPECT_EQ(sources, (std::vector<int>{20, 10, 40, 30}));
}

TEST_F(DrawListTest, OffScreenInactiveAndGoingSpritesAreLeftOut) {
    // The box would start at 64 + 160 - 8 = 216, past the right edge at 128. The next one ends at
    // 114 - 144 = -30, above the top.
    sprite("Far right", {10, 5, 0}, flame);
    sprite("Far above", {0, 14, 0}, flame);
    sprite("Edge", {4.2f, 5, 0}, flame);
    sprite("Hidden", {0, 5, 0}, flame).gameObject().setActive(false);
    // The child itself stays active; it is left out because its parent isn't.
    GameObject& folder = scene.createObject("Folder");
    sprite("Inside", {0, 5, 0}, flame, &folder);
    folder.setActive(false);
    // No frame runs between destroy and draw(), so an object must vanish from the picture as soon
    // as it is marked for destruction.
    scene.destroy(sprite("Going", {0, 5, 0}, flame).gameObject());
    draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_FLOAT_EQ(list.commands[0].x, 123); // 64 + 67.2 - 8, rounded: still touches the edge
}

// A 20 x 30 grid from (-10, -10): only the cells in view are drawn, and they cover it.
TEST_F(DrawListTest, TileLayerDrawsOnlyVisibleTiles) {
    Tileset& tiles =
        add(content.tilesets, "terrain", Tileset{"terrain", &sheet, 16, 16, 4, 8, {}, {}});
    GameObject& ground = scene.createObject("Ground");
    // Row 0 of the tiles is the top row, at world y 19 to 20, and the index is row * 20 + column.
    // Row 14 therefore spans y 5 to 6, and column 10 starts at x 0.
    ground.setPosition({-10, -10, 0});
    auto& layer = ground.addComponent<TileLayer>();
    layer.tileset = &tiles;
    layer.width = 20;
    layer.height = 30;
    layer.tiles.assign(600, 1);
    layer.tiles[14 * 20 + 10] = 5; // the cell from (0, 5) to (1, 6)
    layer.tiles[14 * 20 + 11] = -1;
    layer.tiles[14 * 20 + 12] = 8; // past the tileset's end
    sprite("Flame", {0, 5, 0}, flame).order = -101;
    draw();
    ASSERT_FALSE(list.commands.empty());
    EXPECT_EQ(list.commands[0].sx, flame.x); // the tiles' order -100 draws above -101
    float area = 0;
    std::size_t tileCount = 0;
    for (const DrawCommand& c : list.commands) {
        if (c.sw != 16) {
            continue;
        }
        ++tileCount;
        EXPECT_TRUE(c.x + c.w > 0 && c.x < 128 && c.y + c.h > 0 && c.y < 228) << c.x << "," << c.y;
        area += c.w * c.h;
        // Column 11 starts at world x 1, which is 64 + 16 = 80 on the canvas, and the top of row
        // 14 at y 6 is 114 - 16 = 98. Column 12 follows at 96.
        EXPECT_FALSE(c.x == 80 && c.y == 98) << "an empty cell was drawn";
        EXPECT_FALSE(c.x == 96 && c.y == 98) << "a tile past the set was drawn";
    }
    EXPECT_LT(tileCount, 600u);
    // The two cells left out, 16 x 16 pixels each, are added back before comparing with the whole
    // canvas; tiles that stick out over the edge count in full.
    EXPECT_GE(area + 2 * 16 * 16, 128.0f * 228.0f);
    auto cell = std::find_if(list.commands.begin(), list.commands.end(),
                             [](const DrawCommand& c) { return c.x == 64 && c.y == 98; });
    ASSERT_NE(cell, list.commands.end());
    // Tile 5 in a set four tiles wide is column 1, row 1, so its source starts at (16, 16).
    EXPECT_EQ(cell->sx, 16);
    EXPECT_EQ(cell->sy, 16);
}

// Water tiles 1 and 2 run through the same three frames: every cell of one tile shows the same
// frame at once, the frame follows the scaled clock, and a paused game holds it.
TEST_F(DrawListTest, AnimatedTilesMoveInStepOnTheScaledClock) {
    Tileset& tiles =
        add(content.tilesets, "terrain", Tileset{"terrain", &sheet, 16, 16, 4, 8, {}, {}});
    // The times are the ends of the frames in milliseconds from the start of the round, not
    // durations: 4 shows until 200, 5 until 400 and 6 until 600, and then the round starts again.
    tiles.animations.push_back({{4, 5, 6}, {200, 400, 600}});
    // Indexed by tile, this holds the tile's place in animations, or -1 for a still tile.
    tiles.animationOf = {-1, 0, 0, -1, -1, -1, -1, -1};
    GameObject& ground = scene.createObject("Ground");
    ground.setPosition({-4, -2, 0});
    auto& layer = ground.addComponent<TileLayer>();
    layer.tileset = &tiles;
    layer.width = 8;
    layer.height = 16;
    layer.tiles.assign(128, 1);
    layer.tiles[15 * 8 + 4] = 3; // a still tile in the bottom row
    // Turns each command's source position back into a tile number and drops duplicates. A result
    // of {3, 4} thus means that every animated cell showed 4; one cell out of step would add a
    // third number.
    const auto shown = [&] {
        draw();
        std::vector<int> ids;
        for (const DrawCommand& c : list.commands) {
            ids.push_back(c.sy / 16 * 4 + c.sx / 16);
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    };
    EXPECT_EQ(shown(), (std::vector<int>{3, 4}));
    headless.frames(15); // 0.25 s
    EXPECT_EQ(shown(), (std::vector<int>{3, 5}));
    headless->clock().setTimeScale(0);
    // Were these 30 frames counted, the clock would stand at 0.75 s, 150 ms into the second round,
    // and tile 4 would show instead of 5.
    headless.frames(30);
    EXPECT_EQ(shown(), (std::vector<int>{3, 5}));
    headless->clock().setTimeScale(1);
    headless.frames(15); // 0.5 s
    EXPECT_EQ(shown(), (std::vector<int>{3, 6}));
    headless.frames(9); // 0.65 s: the second round
    EXPECT_EQ(shown(), (std::vector<int>{3, 4}));
}

TEST_F(DrawListTest, UserInterfaceDrawsOverTheWorldByCanvasOrder) {
    sprite("Flame", {0, 5, 0}, flame).order = 1000;
    // The canvas with the higher order is created first, so drawing in creation order would fail
    // the test.
    GameObject& top = canvas("Top", 2);
    uiBox("Veil", top, 64, 200, 20, 10).addComponent<Image>().color = {0, 0, 0, 0.5f};
    GameObject& bottom = canvas("Bottom", 1);
    uiBox("Back", bottom, 64, 114, 128, 228).addComponent<Image>().sprite = &flame;
    GameObject& hidden = uiBox("Hidden", bottom, 10, 10, 4, 4);
    hidden.addComponent<Image>();
    hidden.setActive(false);
    draw();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FLOAT_EQ(list.commands[0].angle, 0);
    EXPECT_EQ(list.commands[1].sheet, &sheet);
    expectBox(list.commands[1], 0, 0, 128, 228);
    // An image without a sprite is a plain coloured box, marked by a null sheet. Its top is at 228
    // - 200 - 10 / 2 = 23.
    EXPECT_EQ(list.commands[2].sheet, nullptr);
    expectBox(list.commands[2], 54, 23, 20, 10);
    EXPECT_EQ(list.commands[2].color, (Rgba{0, 0, 0, 0.5f}));
}

TEST_F(DrawListTest, TiledImageRepeatsFromTheBottomLeftCutToItsRect) {
    const SpriteFrame& icon =
        add(content.sprites, "icon", SpriteFrame{"icon", &sheet, 100, 50, 6, 6});
    // The rect runs from x 10 to 30 and, with y down, from 204 to 212. Columns of 6, 6, 6 and 2
    // pixels in rows of 6 and 2 make the 8 commands below.
    auto& image = uiBox("Lives", canvas("Hud"), 20, 20, 20, 8).addComponent<Image>();
    image.sprite = &icon;
    image.tiled = true;
    draw();
    ASSERT_EQ(list.commands.size(), 8u);
    // The bottom row first: full tiles, then a 2 px sliver at the right.
    expectBox(list.commands[0], 10, 206, 6, 6);
    expectBox(list.commands[3], 28, 206, 2, 6);
    EXPECT_EQ(list.commands[3].sw, 2);
    // The top row keeps the tiles' lower two pixels.
    expectBox(list.commands[7], 28, 204, 2, 2);
    // The cut tile keeps its bottom, so the source starts 6 - 2 = 4 pixels further down, at 50 + 4
    // = 54.
    EXPECT_EQ(list.commands[7].sy, 54);
    EXPECT_EQ(list.commands[7].sh, 2);
}

TEST_F(DrawListTest, TextGlyphsAlignedAndCentredInTheirRect) {
    Font font;
    font.name = "small";
    font.sheet = &sheet;
    font.lineHeight = 8;
    // The last number is the advance, one more than the 5-pixel width, which leaves a gap between
    // letters.
    font.glyphs[U'A'] = {0, 0, 5, 7, 6};
    font.glyphs[U'B'] = {6, 0, 5, 7, 6};
    const Font& small = add(content.fonts, "small", std::move(font));
    auto& text = uiBox("Label", canvas("Hud"), 64, 100, 40, 30).addComponent<Text>();
    text.font = &small;
    // The font has no Z, so it yields no command and takes no room: B stands right after A, one
    // advance of 6 * 2 = 12 pixels along.
    text.text = "AZB\nA";
    text.scale = 2;
    draw();
    ASSERT_EQ(list.commands.size(), 3u);
    // Ink 22 px wide in a 40 px rect from x 44; two 16 px lines in 30 px from y 113.
    expectBox(list.commands[0], 53, 112, 10, 14);
    expectBox(list.commands[1], 65, 112, 10, 14);
    EXPECT_EQ(list.commands[1].sx, 6);
    expectBox(list.commands[2], 59, 128, 10, 14);

    text.align = Text::Align::Right;
    text.text = "A";
    draw();
    ASSERT_EQ(list.commands.size(), 1u);
    // The rect ends at x 84 and the glyph is 10 wide without its trailing gap, so it starts at 74.
    EXPECT_FLOAT_EQ(list.commands[0].x, 74);

    // A shadow goes first, one font pixel down and right, in its own colour.
    text.shadowColor = {0, 0, 0, 0.5f};
    draw();
    ASSERT_EQ(list.commands.size(), 2u);
    expectBox(list.commands[0], 76, 122, 10, 14);
    EXPECT_EQ(list.commands[0].color, (Rgba{0, 0, 0, 0.5f}));
    expectBox(list.commands[1], 74, 120, 10, 14);
    EXPECT_EQ(list.commands[1].color, text.color);

    // An outline goes under the text, one font pixel out on every side.
    text.shadowColor = {0, 0, 0, 0};
    text.outlineColor = {0, 0, 0, 1};
    draw();
    ASSERT_EQ(list.commands.size(), 9u);
    float left = 1e9f, right = -1e9f, up = 1e9f, down = -1e9f;
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(list.commands[i].color, text.outlineColor);
        left = std::min(left, list.commands[i].x);
        right = std::max(right, list.commands[i].x);
        up = std::min(up, list.commands[i].y);
        down = std::max(down, list.commands[i].y);
    }
    EXPECT_FLOAT_EQ(left, 72);
    EXPECT_FLOAT_EQ(right, 76);
    EXPECT_FLOAT_EQ(up, 118);
    EXPECT_FLOAT_EQ(down, 122);
    expectBox(list.commands[8], 74, 120, 10, 14);
    EXPECT_EQ(list.commands[8].color, text.color);
}

TEST_F(DrawListTest, SliderFillsToItsHandle) {
    GameObject& object = uiBox("Sensitivity", canvas("Hud"), 64, 100, 100, 10);
    auto& slider = object.addComponent<Slider>();
    slider.trackSprite = &frame("track", 4, 4);
    slider.fillSprite = &frame("fill", 4, 4);
    slider.handleSprite = &frame("handle", 10, 12);
    slider.setValue(0.5f);
    draw();
    ASSERT_EQ(list.commands.size(), 3u);
    // The rect's top is 228 - 100 - 5 = 123. At half value the fill is 50 wide and ends at x 64,
    // where the 10 x 12 handle is centred, so that one starts at (59, 122).
    expectBox(list.commands[0], 14, 123, 100, 10);
    expectBox(list.commands[1], 14, 123, 50, 10);
    expectBox(list.commands[2], 59, 122, 10, 12);
}

TEST_F(DrawListTest, ATallScreenKeepsTheWorldBandBetweenBarsOfTheBackground) {
    headless->display().setScreenSize(1080, 2400);
    sprite("Flame", {0, 5, 0}, flame);
    draw();
    ASSERT_FLOAT_EQ(list.canvasHeight, 2400.0f * 128 / 1080);
    // The canvas is 284.4 pixels high, so each bar takes (284.4 - 228) / 2 = 28.2.
    const float bar = (list.canvasHeight - 228) / 2;
    ASSERT_EQ(list.commands.size(), 3u);
    // Still 16 pixels a unit, its pivot (bottom centre) on the canvas centre, whole pixels.
    expectBox(list.commands[0], 56, std::round(list.canvasHeight / 2) - 8, 16, 8);
    // The bars come after the sprite in the list and so cover what sticks out of the band.
    expectBox(list.commands[1], 0, 0, 128, bar);
    expectBox(list.commands[2], 0, list.canvasHeight - bar, 128, bar);
    EXPECT_EQ(list.commands[1].sheet, nullptr);
    EXPECT_EQ(list.commands[2].color, (Rgba{0.1f, 0.2f, 0.3f, 1}));
}

// A square screen's 228 x 228 canvas keeps the world in the band from 50 to 178; what is
// beside it is left to the frame.
TEST_F(DrawListTest, AWideScreenShowsTheWorldOnlyInThePortraitBand) {
    headless->display().setScreenSize(2280, 2280);
    sprite("Centre", {0, 5, 0}, flame);
    sprite("Across the edge", {4.2f, 5, 0}, flame);
    // Its box runs from 114 + 88 - 8 = 194 to 210, inside the canvas but past the band's end at
    // 178, so culling must go by the band. The left one ends at 34, short of 50.
    sprite("Beside", {5.5f, 5, 0}, flame);
    sprite("Beside, left", {-5.5f, 5, 0}, flame);
    draw();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_FLOAT_EQ(list.commands[0].x, 106); // the world's centre is still the canvas's
    EXPECT_FLOAT_EQ(list.commands[1].x, 173);
}
