/*
 * Checks the camera shake, the screen flash and the rising score digits by the traces they leave
 * in the scene: the main camera's drawOffset, the active flag of the Flash object, and children of
 * the sky area that carry RisingPoints. Effects are started by calls on the PlayfieldEffects
 * instance, or by a shot hitting an enemy, and are then watched over stepped frames.
 */
#include "playfield/PlayfieldEffects.h"

#include "GameSceneFixture.h"
#include "engine/Content.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "playfield/RisingPoints.h"
#include "playfield/ShakeAndFlash.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using game::PlayfieldEffects;
using game::ShakeAndFlashSetting;
using game::testing::GameSceneTest;

class PlayfieldEffectsTest : public GameSceneTest {
  protected:
    PlayfieldEffects& effects() { return *PlayfieldEffects::Instance(); }
    engine::Camera& mainCamera() { return *engine::Camera::main(*engine().scene()); }
    engine::GameObject& flash() { return *engine().scene()->find("MainCamera/Flash"); }
    // The largest reach of the picture's offset over the frames, and whether it came back.
    struct Shaking {
        float most = 0;
        bool settled = false;
    };
    // Takes the larger of the two axes, not the length of the offset, as the reach. Settled is
    // judged on the last frame alone, so the frame count must outlast the shake if it is to come
    // out true.
    Shaking shakeOver(int frames) {
        Shaking seen;
        for (int i = 0; i < frames; ++i) {
            headless->frames(1);
            const engine::Vec2 o = mainCamera().drawOffset;
            seen.most = std::max({seen.most, std::abs(o.x), std::abs(o.y)});
            EXPECT_EQ(o.x, std::round(o.x)) << "whole pixels";
            EXPECT_EQ(o.y, std::round(o.y)) << "whole pixels";
        }
        seen.settled = mainCamera().drawOffset == engine::Vec2{};
        return seen;
    }
    std::vector<engine::GameObject*> popups() {
        std::vector<engine::GameObject*> found;
        engine::GameObject& sky = *session().SkyArea();
        for (std::size_t i = 0; i < sky.childCount(); ++i) {
            // A popup whose removal is already requested can still be a child of the sky area; it
            // counts as gone.
            if (sky.child(i).getComponent<game::RisingPoints>() != nullptr &&
                !sky.child(i).destroyRequested()) {
                found.push_back(&sky.child(i));
            }
        }
        return found;
    }
    // The digits a popup shows, left to right, as the sprites' frame names end.
    std::string digitsOf(const engine::GameObject& popup) {
        std::vector<std::pair<float, char>> shown;
        for (std::size_t i = 0; i < popup.childCount(); ++i) {
            const engine::GameObject& slot = popup.child(i);
            if (!slot.activeSelf()) {
                continue;
            }
            // The sprite is known only by pointer, so its name is found by comparing that pointer
            // with the content's sprites. The last character of the name is the digit.
            const engine::SpriteFrame* frame = slot.getComponent<engine::Sprite>()->sprite;
            for (const auto& [name, candidate] : engine().content().sprites) {
                if (candidate.get() == frame) {
                    shown.emplace_back(slot.localPosition().x, name.back());
                }
            }
        }
        // Pairs compare by x first, so the digits read left to right whatever order the children
        // have.
        std::sort(shown.begin(), shown.end());
        std::string digits;
        for (const auto& [x, digit] : shown) {
            digits += digit;
        }
        return digits;
    }
};

TEST_F(PlayfieldEffectsTest, TheSettingScalesShakeAndFlashAndABadValueMeansFull) {
    struct Case {
        nlohmann::json stored;
        float shake;
        bool flashes;
    };
    // A shake of 4 is asked for each time: setting 2 gives 4, setting 1 gives 2 and setting 0
    // gives none. The out-of-range 7 and the text "x" behave like 2.
    const Case cases[] = {{2, 4, true}, {1, 2, true}, {0, 0, false}, {7, 4, true}, {"x", 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        // The setting changes while the scene runs, so each pass also shows that a new value
        // applies to the next effect.
        headless->memoryStore().setRaw(ShakeAndFlashSetting::Key, c.stored);
        effects().Shake(0.5f, 4);
        effects().Flash(0.8f, 0.25f);
        headless->frames(1);
        EXPECT_EQ(flash().activeSelf(), c.flashes);
        // The 40 frames must bring the offset back to zero, or what is left would count towards
        // the next pass's peak.
        const Shaking seen = shakeOver(40);
        EXPECT_FLOAT_EQ(seen.most, c.shake);
        EXPECT_TRUE(seen.settled) << "gone after half a second";
        EXPECT_FALSE(flash().activeSelf());
    }
}

TEST_F(PlayfieldEffectsTest, AShakeSettlesWhileTheGameIsPausedAndAWeakerOneCutsNoneShort) {
    effects().Shake(1, 6);
    headless->frames(10);
    effects().Shake(0.2f, 2);
    // The weaker shake reaches at most 2, so a peak of 4 or more can only come from the first one.
    EXPECT_GE(shakeOver(20).most, 4) << "the strong one runs on";
    engine().clock().setTimeScale(0);
    // At time scale zero the shake still has to end, so it cannot count down in scaled game time.
    EXPECT_TRUE(shakeOver(40).settled);
    engine().clock().setTimeScale(1);
}

TEST_F(PlayfieldEffectsTest, PointsRiseFromAKillFadeAndGo) {
    const engine::Template& enemy = *engine().content().findTemplate("Enemy1");
    engine::GameObject& jet = engine().scene()->instantiate(
        enemy, {1, camera().position().y + 3, 0}, 0, session().SkyArea());
    const engine::Template& shot = *engine().content().findTemplate("PlayerShot0");
    // The shot is created at the jet's own position, so they meet without any flight and two
    // frames are enough for the kill and its popup.
    engine().scene()->instantiate(shot, jet.position(), 0, session().SkyArea());
    headless->frames(2);
    const std::vector<engine::GameObject*> shown = popups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(digitsOf(*shown[0]), "100");
    const float startY = shown[0]->localPosition().y;
    headless->frames(30);
    // One popup left means the pointer taken earlier still refers to a living object, so its
    // height can be read again.
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_GT(shown[0]->localPosition().y, startY + 0.4f);
    headless->frames(30);
    EXPECT_TRUE(popups().empty()) << "gone within a second";

    // Every digit in its place, the number centred on the kill.
    effects().ShowPoints(1234567, {0, camera().position().y, 0});
    headless->frames(1);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(digitsOf(*popups()[0]), "1234567");
    effects().ShowPoints(12345678, {0, camera().position().y, 0});
    effects().ShowPoints(0, {0, camera().position().y, 0});
    headless->frames(1);
    // The two are the seven-digit popup from before and the one for 12345678, which exists but
    // shows no digits. Zero points added none.
    ASSERT_EQ(popups().size(), 2u) << "nothing for no points";
    EXPECT_EQ(digitsOf(*popups()[1]), "")
        << "too long a number shows no digits rather than wrong ones";
}

} // namespace
