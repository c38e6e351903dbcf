/*
 * Checks pixel by pixel that the art stays on a whole-number grid and that the frame fills the
 * margins around the canvas. One test replays the surround's draw commands into a map and compares
 * it with a separately worked out tiling. The other draws the title at 480 x 853 into a picture
 * and samples it. Both count the wrong pixels and check the total once, so a fault gives one
 * failure and not thousands.
 */
#include "CanvasPicture.h"
#include "GameSceneFixture.h"
#include "engine/Content.h"
#include "engine/render/SurroundList.h"
#include "engine/ui/CanvasAreas.h"
#include "screens/ApplicationResolution.h"

#include <map>
#include <optional>
#include <utility>

namespace {

using game::testing::LoadedContent;

// The % of C++ keeps the sign of a, so pixels left of or below an origin would give negative
// offsets: -1 % 8 is -1, while this gives 7. b must be positive.
int floorMod(int a, int b) {
    return ((a % b) + b) % b;
}

// Which source pixel of which sheet each surround pixel shows, as the backend would copy it.
struct Painted {
    // From x, y in the surround to x, y in the sheet.
    std::map<std::pair<int, int>, std::pair<int, int>> pixels;

    static Painted of(const engine::DrawList& list) {
        Painted painted;
        for (const engine::DrawCommand& c : list.commands) {
            for (int y = 0; y < static_cast<int>(c.h); ++y) {
                for (int x = 0; x < static_cast<int>(c.w); ++x) {
                    // Copies one to one, without scaling. Commands are replayed in list order and
                    // a later one overwrites, which is how the rails come to lie over the panel.
                    painted.pixels[{static_cast<int>(c.x) + x, static_cast<int>(c.y) + y}] = {
                        c.sx + x, c.sy + y};
                }
            }
        }
        return painted;
    }
};

// The margins continue the canvas's own frame: the panel sprite on the canvas's grid (from
// the canvas's left edge left of the band's right edge, from the band's right edge beyond
// it, and up from the canvas's bottom), with the rails down the band's edges over it.
TEST(WholePixelsTest, TheSurroundTilesTheFrameOnTheCanvasGrid) {
    const engine::Content& content = LoadedContent::get().content;
    const engine::SpriteFrame* panel = content.findSprite("frame_panel");
    const engine::SpriteFrame* leftRail = content.findSprite("frame_rail_left");
    const engine::SpriteFrame* rightRail = content.findSprite("frame_rail_right");
    ASSERT_TRUE(panel != nullptr && leftRail != nullptr && rightRail != nullptr);
    struct Case {
        const char* what;
        float canvasW, canvasH;
        int canvasX, canvasY, surroundW, surroundH;
    } const cases[] = {
        {"portrait window", 228.0f * 480 / 853, 228, 16, 28, 161, 285},
        {"wide full screen, band edge off the tile grid", 228.0f * 1920 / 1080, 228, 38, 21, 480,
         270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::DrawList list;
        engine::buildSurroundList({panel, leftRail, rightRail}, c.canvasW, c.canvasH, c.canvasX,
                                  c.canvasY, c.surroundW, c.surroundH, list);
        const Painted painted = Painted::of(list);
        const engine::CanvasAreas areas = engine::CanvasAreas::of(c.canvasW, c.canvasH);
        const int bandLeft = c.canvasX + static_cast<int>(areas.band.x);
        const int bandRight = bandLeft + static_cast<int>(areas.band.w);
        // The first row below the canvas: 28 + 228 = 256 for the portrait window.
        const int bottom = c.canvasY + static_cast<int>(std::round(c.canvasH));
        int wrong = 0;
        for (int y = 0; y < c.surroundH; ++y) {
            for (int x = 0; x < c.surroundW; ++x) {
                const engine::SpriteFrame* frame = panel;
                // The panel's columns are counted from the canvas's left edge up to the band's
                // right edge and start afresh there. The right rail begins at that same edge, so
                // its branch below needs no origin of its own.
                int originX = x < bandRight ? c.canvasX : bandRight;
                if (x >= bandLeft - leftRail->w && x < bandLeft) {
                    frame = leftRail;
                    originX = bandLeft - leftRail->w;
                } else if (x >= bandRight && x < bandRight + rightRail->w) {
                    frame = rightRail;
                }
                // Rows are counted up from the canvas's bottom. With bottom at 256, row 255 shows
                // the sprite's last row, and row 256, one below, wraps round to its first.
                const std::pair<int, int> expected{frame->x + floorMod(x - originX, frame->w),
                                                   frame->y + frame->h - 1 -
                                                       floorMod(bottom - 1 - y, frame->h)};
                const auto it = painted.pixels.find({x, y});
                // A pixel that no command painted counts as wrong too, including those where the
                // canvas itself will lie.
                wrong += it == painted.pixels.end() || it->second != expected ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The 480 x 853 window at whole-number scale: the title's every art pixel is 3 x 3 screen
// pixels, and the frame, not black, fills the margins.
TEST(WholePixelsTest, TheDefaultWindowShowsEveryArtPixelThreeWideWithTheFrameAround) {
    const LoadedContent& loaded = LoadedContent::get();
    engine::HeadlessEngine headless(loaded.content, loaded.registry);
    engine::Engine& engine = headless.engine();
    engine.display().setScreenSize(480, 853);
    game::ApplicationResolution::apply(engine);
    std::optional<CanvasPicture> picture;
    engine.setDrawer([&](engine::Scene& drawn) {
        // Frame 40 is the last one run below, well after the title's fade-in has ended, so the
        // black panel no longer covers the picture.
        if (engine.clock().frame() == 40) {
            engine::DrawList list;
            engine::buildDrawList(drawn, engine.display(), list);
            picture =
                CanvasPicture::draw(list, 480, 853, engine.display().resolutionWidth(),
                                    engine.display().resolutionHeight(), engine::PixelScale::Whole);
        }
    });
    engine.loadSceneNow("TitleScene");
    headless.frames(40);
    ASSERT_TRUE(picture.has_value());
    // 128 x 228 art pixels at 3, from (47, 84).
    constexpr int X0 = 47;
    // The canvas takes 228 x 3 = 684 of the 853 rows, leaving 84 above and 85 below; across, 384
    // of 480 leave 47 and 49.
    constexpr int Y0 = 84;
    int uneven = 0;
    for (int by = 0; by < 228; ++by) {
        for (int bx = 0; bx < 128; ++bx) {
            const std::uint32_t first = picture->at(X0 + 3 * bx, Y0 + 3 * by);
            for (int i = 0; i < 9; ++i) {
                // i % 3 and i / 3 walk the nine screen pixels of one art pixel, each compared with
                // the top left one.
                uneven += picture->at(X0 + 3 * bx + i % 3, Y0 + 3 * by + i / 3) != first ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(uneven, 0);
    int black = 0;
    // All six points lie outside the canvas, which covers x 47 to 430 and y 84 to 767: two
    // opposite corners and one point in each margin.
    for (const auto& [x, y] :
         {std::pair{0, 0}, {20, 400}, {470, 400}, {240, 10}, {240, 845}, {479, 852}}) {
        black += picture->at(x, y) == 0 ? 1 : 0;
    }
    EXPECT_EQ(black, 0) << "a margin shows no frame";
}

} // namespace
