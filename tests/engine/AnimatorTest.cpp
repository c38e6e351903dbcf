/*
 * Checks how an Animator steps a Sprite through the frames of its controller's states as the
 * headless clock runs. The fixture's constructor fills in a controller with a looping Spin and a
 * one-shot Burst; animated() then builds an object that plays it, and the tests run whole frames
 * and compare the Sprite's picture by address. The controller must be in the content before
 * animated() names it.
 */
#include "engine/Animator.h"

#include "ComponentFixture.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

struct AnimatorTest : ComponentFixture {
    const SpriteFrame& f0 = frame("f0", 8, 8);
    const SpriteFrame& f1 = frame("f1", 8, 8);
    const SpriteFrame& f2 = frame("f2", 8, 8);

    AnimatorTest() {
        AnimationController c;
        c.name = "Rotor";
        c.speedParameter = "Speed";
        c.initial = "Spin";
        // A state lists its name, pictures, rate and whether it loops. Spin takes 3 x 5 = 15 steps
        // a round, Burst 2 x 5 = 10 steps in all.
        c.states["Spin"] = {"Spin", {&f0, &f1, &f2}, 12, true};
        c.states["Burst"] = {"Burst", {&f1, &f2}, 12, false};
        add(content.animations, "Rotor", std::move(c));
    }

    GameObject& animated(bool destroyWhenDone = false) {
        ObjectDescription desc;
        desc.name = "Animated";
        desc.components.push_back(component("Sprite"));
        desc.components.push_back(
            component("Animator", {{"controller", "Rotor"}, {"destroyWhenDone", destroyWhenDone}}));
        return build(desc);
    }
    static const SpriteFrame* shown(GameObject& o) { return o.getComponent<Sprite>()->sprite; }
};

} // namespace

// 12 frames a second on a 60 Hz clock: a new frame every 5 steps, wrapping after the third.
TEST_F(AnimatorTest, InitialStateAdvancesOnTheClockAndLoops) {
    GameObject& o = animated();
    EXPECT_EQ(shown(o), &f0);
    const std::vector<std::pair<int, const SpriteFrame*>> steps{
        {4, &f0}, {1, &f1}, {5, &f2}, {5, &f0}, {5, &f1}};
    for (const auto& [frames, expected] : steps) {
        headless.frames(frames);
        EXPECT_EQ(shown(o), expected) << "at frame " << headless->clock().frame();
    }
}

TEST_F(AnimatorTest, SpeedParameterScalesPlaying) {
    GameObject& o = animated();
    auto* animator = o.getComponent<Animator>();
    animator->setFloat("Speed", 0);
    headless.frames(30);
    EXPECT_EQ(shown(o), &f0);
    animator->setFloat("Speed", 2);
    // At speed 2, 5 steps count as 10, two pictures on from f0. The 30 steps at speed 0 left no
    // progress behind.
    headless.frames(5);
    EXPECT_EQ(shown(o), &f2);
}

TEST_F(AnimatorTest, TimeScaleSlowsItToo) {
    GameObject& o = animated();
    headless->clock().setTimeScale(0.5f);
    headless.frames(9);
    EXPECT_EQ(shown(o), &f0);
    headless.frames(1);
    EXPECT_EQ(shown(o), &f1);
}

TEST_F(AnimatorTest, NonLoopingStateHoldsItsLastFrameAndFinishes) {
    GameObject& o = animated();
    auto* animator = o.getComponent<Animator>();
    animator->play("Burst");
    EXPECT_EQ(shown(o), &f1);
    // f2 shows from step 5, but its own 5 steps must pass too, so the state finishes at step 10
    // and not when the last picture appears.
    headless.frames(9);
    EXPECT_EQ(shown(o), &f2);
    EXPECT_FALSE(animator->finished());
    headless.frames(1);
    EXPECT_TRUE(animator->finished());
    headless.frames(20);
    EXPECT_EQ(shown(o), &f2);

    animator->play("Burst");
    EXPECT_FALSE(animator->finished());
    EXPECT_EQ(shown(o), &f1);
    // An unknown name leaves the current state in place.
    animator->play("NoSuchState");
    EXPECT_EQ(animator->current()->name, "Burst");
}

TEST_F(AnimatorTest, DestroyWhenDoneRemovesTheObjectOnceFinished) {
    GameObject& o = animated(true);
    o.getComponent<Animator>()->play("Burst");
    headless.frames(9);
    EXPECT_NE(scene.find("Animated"), nullptr);
    headless.frames(1);
    EXPECT_EQ(scene.find("Animated"), nullptr);
}

TEST_F(AnimatorTest, LoopingStateNeverDestroys) {
    animated(true);
    // 120 steps are 8 full rounds of Spin.
    headless.frames(120);
    EXPECT_NE(scene.find("Animated"), nullptr);
}
