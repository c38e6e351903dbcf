/*
 * Checks that the game runs sixty steps a second whatever the display rate. The first tests feed
 * frame times straight into a fixed stepper and count the steps that come back. The fixture then
 * puts such a stepper in front of the headless game scene: display() asks it for the steps due in
 * each display frame and hands each step the key pad's current input, so that clock, steering and
 * firing can be compared across rates.
 */
#include "GameSceneFixture.h"
#include "engine/FixedStep.h"
#include "engine/KeyPad.h"
#include "player/PlayerStateMove.h"

namespace game::testing {
namespace {

TEST(FixedStepTest, DisplayRatesTurnIntoSixtyStepsASecond) {
    struct Case {
        const char* what;
        double frame;
        int frames;
        int stepsEachFrameAtMost;
    };
    // Each case lasts two seconds, for example 288 frames at 144 Hz, so each should end near 120
    // steps.
    const Case cases[] = {
        {"30 Hz: two steps a frame", 1.0 / 30, 60, 2},
        {"60 Hz: one a frame", 1.0 / 60, 120, 1},
        {"120 Hz: every other frame", 1.0 / 120, 240, 1},
        {"144 Hz: on some frames only", 1.0 / 144, 288, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stepper for each case, so that time left over at one rate does not count towards
        // the next.
        engine::FixedStep stepper;
        int total = 0;
        for (int i = 0; i < c.frames; ++i) {
            const int steps = stepper.advance(c.frame);
            EXPECT_LE(steps, c.stepsEachFrameAtMost);
            total += steps;
        }
        EXPECT_NEAR(total, 120, 1);
    }
}

TEST(FixedStepTest, JitterAtSixtyHertzNeverSkipsOrDoublesAndAStallIsCapped) {
    engine::FixedStep stepper;
    // Frames alternate between about 15.8 and 17.6 ms around a step of 16.7 ms. The very first is
    // short, so a stepper that waited for a full step's worth of time would give 0 there.
    for (int i = 0; i < 120; ++i) {
        // A 60 Hz display as a timer measures it: a little early, a little late.
        EXPECT_EQ(stepper.advance(1.0 / 60 + (i % 2 == 0 ? -0.0009 : 0.0009)), 1) << "frame " << i;
    }
    // Two seconds stuck (a dragged window) are three steps, not a burst of 120.
    EXPECT_EQ(stepper.advance(2.0), 3);
    // The rest of the stall must be dropped: if it were carried over, this ordinary frame would
    // run more than one step.
    EXPECT_EQ(stepper.advance(1.0 / 60), 1);
    EXPECT_EQ(stepper.advance(-1.0), 0);
}

// The game scene driven as the window host drives it: one display frame after another, each
// running the steps the fixed step gives it, with the keyboard's input.
class FramePacingTest : public GameSceneTest {
  protected:
    LaunchOptions launchOptions() const override {
        LaunchOptions options;
        options.invincible = true;
        return options;
    }

    void display(double seconds, double rate) {
        // Adding 0.5 rounds to the nearest frame, so that a product a hair under a whole number
        // does not lose one.
        const int frames = static_cast<int>(seconds * rate + 0.5);
        for (int i = 0; i < frames; ++i) {
            // A frame may run no step, as many do at 144 Hz, or two at 30 Hz. The stepper outlives
            // the call, so a part step left here goes into the next one.
            for (int steps = stepper.advance(1.0 / rate); steps > 0; --steps) {
                engine::Input::Sample sample;
                keys.fill(sample);
                headless->setInput(sample);
                headless->frames(1);
            }
        }
    }

    void flyManually() {
        ASSERT_TRUE(
            runUntil([this] { return player().CurrentState() == &PlayerStateMove::Shared(); }, 20));
    }

    engine::FixedStep stepper;
    engine::KeyPad keys;
};

TEST_F(FramePacingTest, GameTimeFollowsTheWallClockAtEveryDisplayRate) {
    for (const double rate : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(rate);
        const double before = now();
        const auto framesBefore = engine().clock().frame();
        display(2, rate);
        // The clock moves in whole steps while the stepper may hold back part of one, hence a
        // tolerance of one and a half steps, 0.025 s.
        EXPECT_NEAR(now() - before, 2, 1.5 / 60);
        EXPECT_NEAR(static_cast<double>(engine().clock().frame() - framesBefore), 120, 1.5);
    }
}

TEST_F(FramePacingTest, HeldKeyMovesTheSameDistanceASecondAtEveryRateWithinTheClamps) {
    flyManually();
    const float gain = PlayerStateMove::MoveSpeed + player().MoveSpeedAdjust();
    const float expected = gain * DragSteering::KeyViewportPerSecond;
    for (const double rate : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(rate);
        engine::GameObject& helicopter = player().gameObject();
        // Starting well to the left leaves room for a second of travel before the clamp on the
        // right cuts it short.
        helicopter.setLocalPosition({-3, 0, 0});
        keys.key(engine::Key::Right, true);
        display(1, rate);
        EXPECT_NEAR(helicopter.localPosition().x - -3, expected, expected / 60 + 1e-3);
        // Held on, it stops at the edge of its range.
        display(2, rate);
        EXPECT_FLOAT_EQ(helicopter.localPosition().x, PlayerStateMove::MoveRangeX);
        keys.key(engine::Key::Right, false);
        display(0.5, rate);
        EXPECT_FLOAT_EQ(helicopter.localPosition().x, PlayerStateMove::MoveRangeX);
    }
}

// Left Shift or the pad's left shoulder, held, halve the steering of keys and stick alike.
TEST_F(FramePacingTest, TheSlowSteerButtonHalvesTheSteering) {
    flyManually();
    engine::GameObject& helicopter = player().gameObject();
    const auto travel = [&](auto hold, auto release) {
        helicopter.setLocalPosition({-3, 0, 0});
        hold();
        display(1, 60);
        release();
        // Lets some steps run with the controls released before the next measurement puts the
        // helicopter back.
        display(0.1, 60);
        return helicopter.localPosition().x - -3;
    };
    const float full = travel([&] { keys.key(engine::Key::Right, true); },
                              [&] { keys.key(engine::Key::Right, false); });
    const float byKey = travel(
        [&] {
            keys.key(engine::Key::LeftShift, true);
            keys.key(engine::Key::Right, true);
        },
        [&] {
            keys.key(engine::Key::Right, false);
            keys.key(engine::Key::LeftShift, false);
        });
    const float byPad = travel(
        [&] {
            keys.padButton(engine::PadButton::LeftShoulder, true);
            keys.stick(1, 0);
        },
        [&] {
            keys.stick(0, 0);
            keys.padButton(engine::PadButton::LeftShoulder, false);
        });
    // Without this a helicopter that never moved would pass the checks below, 0 being half of 0.
    EXPECT_GT(full, 1);
    EXPECT_NEAR(byKey, full / 2, 1e-3);
    EXPECT_NEAR(byPad, full / 2, 1e-3);
}

TEST_F(FramePacingTest, FireKeyShootsWhileHeldAndStopsWhenLetGo) {
    flyManually();
    const auto shots = [this] { return eventsNamed("shot").size(); };
    keys.key(engine::Key::Space, true);
    display(1, 60);
    const auto whileHeld = shots();
    EXPECT_GE(whileHeld, 9u);
    keys.key(engine::Key::Space, false);
    display(1, 60);
    EXPECT_EQ(shots(), whileHeld);
}

} // namespace
} // namespace game::testing
