/*
 * Drives the helicopter's controller inside the full game scene through pointer input, direct
 * contacts and changes to its power level and spare helicopters. The base fixture waits until the
 * take-off is over, so each test starts in the move state. Tests then step frames or run until a
 * condition holds, and read the result from the controller, the session, the recorded events and
 * the haptics. Derived fixtures change the stored sensitivity or the launch options before the
 * scene starts. Times are compared with a tolerance of a few frames, because changes fall on frame
 * boundaries.
 */
#include "GameSceneFixture.h"
#include "engine/Sprite.h"
#include "player/PlayerState.h"
#include "player/PlayerStateMove.h"
#include "playfield/ShakeAndFlash.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

// On the landing stage, which holds no enemies, so that only the test's own contacts hit.
class PlayerTest : public GameSceneTest {
  protected:
    LaunchOptions launchOptions() const override { return onStage("Stage9"); }
    // The base set-up must come first, since it provides the scene and the player. If the move
    // state is not reached within 12 seconds, the fatal assertion keeps GoogleTest from running
    // the test body.
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(runUntil(
            [&] { return player().CurrentState() == PlayerState::PlayerStateMove(); }, 12));
    }
    engine::GameObject& helicopter() { return player().gameObject(); }
    // The tag also serves as the object's name, which lets a test look it up with find(). The
    // object does nothing by itself: the test passes it to onContact().
    engine::GameObject& touching(const char* tag) {
        engine::GameObject& other = engine().scene()->createObject(tag);
        other.setTag(tag);
        return other;
    }
    // The Body sprite is half transparent while the helicopter is invincible after a hit and
    // opaque again afterwards.
    float bodyAlpha() { return helicopter().find("Body")->getComponent<engine::Sprite>()->color.a; }
};

// A sensitivity the slider could not have stored (one that reads as infinity) is not used, so
// the helicopter stays where a finite drag puts it.
class HugeSensitivityTest : public PlayerTest {
  protected:
    void prepareStore(engine::MemoryStore& store) const override {
        // 1e300 is finite as a double but far above the largest float, about 3.4e38, so it turns
        // into infinity when narrowed.
        store.setRaw("PlayerMoveSpeedAdjust", 1e300);
    }
};

TEST_F(HugeSensitivityTest, FallsBackToTheDefaultAndStaysFinite) {
    EXPECT_FLOAT_EQ(player().MoveSpeedAdjust(), 5);
    headless->setPointer(true, {640, 800});
    headless->frames(1);
    // Just below the largest float: the drag itself is still finite, so an infinite position could
    // only come from the arithmetic on it.
    headless->setPointer(true, {3.4e38f, 3.4e38f});
    headless->frames(2);
    const engine::Vec3 at = helicopter().localPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << ", " << at.y;
}

TEST_F(PlayerTest, DraggingMovesByTheFingersTravelTimesTenPlusTheStoredSensitivity) {
    EXPECT_FLOAT_EQ(player().MoveSpeedAdjust(), 5);
    const engine::Vec3 start = helicopter().localPosition();
    headless->setPointer(true, {640, 800});
    headless->frames(1);
    EXPECT_EQ(helicopter().localPosition(), start) << "the first frame of a drag does not move";
    EXPECT_TRUE(helicopter().find("MuzzleFlash")->activeSelf());
    EXPECT_EQ(eventsNamed("shot").size(), 1u) << "but it fires";
    // 128 of 1280 pixels is 0.1 of the width, and 0.1 times (10 + 5) moves the helicopter 1.5
    // units.
    headless->setPointer(true, {640 + 128, 800});
    headless->frames(1);
    EXPECT_NEAR(helicopter().localPosition().x - start.x, 0.1f * 15, 1e-4);
    headless->setPointer(false, {640 + 128, 800});
    headless->frames(1);
    EXPECT_FALSE(helicopter().find("MuzzleFlash")->activeSelf());
    // A zero point marks that no drag is going on, so the next press starts a new one instead of
    // jumping by the distance between the two touches.
    EXPECT_EQ(player().BeforeViewportPoint(), (engine::Vec3{}));
}

// Each power level's seconds between patterns, as the player feels them: ten a second up to
// level 2, then 0.0833, 0.0714 and 0.0625 s, rounded up to whole frames or one frame more.
TEST_F(PlayerTest, ShotPatternsComeOncePerIntervalOfTheirLevel) {
    const std::array<float, 6> seconds{0.1f, 0.1f, 0.1f, 0.0833f, 0.0714f, 0.0625f};
    for (int level = 0; level <= 5; ++level) {
        player().SetPowerUpLevel(level);
        headless->setPointer(true, {640, 800});
        // Lets the firing settle at the new level before the log is cleared, so that no gap
        // measured below begins with the previous level's pattern.
        headless->frames(30);
        engine().events().clearRecorded();
        headless->frames(120);
        // Letting go for ten frames ends this level's firing, so the next level begins with a new
        // press.
        headless->setPointer(false, {640, 800});
        headless->frames(10);
        const auto shots = eventsNamed("shot");
        ASSERT_GE(shots.size(), 2u);
        // At 60 frames a second, 0.0714 s is 4.28 frames and rounds up to 5, while 0.0625 s is
        // 3.75 and gives 4. The small subtraction keeps 0.1 s at 6 frames when the float quotient
        // lands slightly above 6.
        const auto minFrames =
            static_cast<int>(std::ceil(seconds[static_cast<std::size_t>(level)] / Frame - 1e-3));
        for (std::size_t i = 1; i < shots.size(); ++i) {
            const int gap = shots[i]["frame"].get<int>() - shots[i - 1]["frame"].get<int>();
            EXPECT_GE(gap, minFrames) << "level " << level;
            EXPECT_LE(gap, minFrames + 1) << "level " << level;
            EXPECT_EQ(shots[i]["level"], level);
        }
    }
}

TEST_F(PlayerTest, ShotsFlyUpUnderTheSkyAreaAndLeaveAboveThePlayfield) {
    player().SetPowerUpLevel(5);
    headless->setPointer(true, {640, 800});
    headless->frames(1);
    // Released after a single frame, so just one pattern is in the air and the number of children
    // stays fixed while the shots are measured.
    headless->setPointer(false, {640, 800});
    headless->frames(1);
    engine::GameObject* sky = session().SkyArea();
    const std::size_t fired = sky->childCount();
    EXPECT_EQ(fired, 7u) << "the level 5 pattern's shots each fly on their own";
    // Each along its own axis at 17.8125 units a second, each sounding once at a quarter.
    std::vector<engine::Vec3> before;
    // Positions are matched by child index, which holds because no shot is added or removed during
    // the one frame in between; the assertion on the count guards that.
    for (std::size_t i = 0; i < fired; ++i) {
        before.push_back(sky->child(i).localPosition());
    }
    headless->frames(1);
    ASSERT_EQ(sky->childCount(), fired);
    for (std::size_t i = 0; i < fired; ++i) {
        const engine::Vec3 moved = sky->child(i).localPosition() - before[i];
        // The length of the whole step is compared because shots may lean sideways; 17.8125 units
        // a second is about 0.297 units a frame.
        EXPECT_NEAR(std::hypot(moved.x, moved.y), 17.8125f * Frame, 1e-4f);
        EXPECT_GT(moved.y, 0) << "up the screen";
    }
    std::size_t shotSounds = 0;
    for (const auto& sound : eventsNamed("sound")) {
        if (sound["effect"] == "Shot") {
            ++shotSounds;
            EXPECT_FLOAT_EQ(sound["volume"].get<float>(), 0.25f);
        }
    }
    EXPECT_EQ(shotSounds, fired);
    // In one second a shot would travel almost 18 units, enough for all of them to leave the
    // playfield and be removed.
    headless->frames(60);
    EXPECT_EQ(sky->childCount(), 0u);
}

TEST_F(PlayerTest, ItemsRaiseThePowerUpToFiveThenGivePoints) {
    player().SetPowerUpLevel(4);
    player().onContact(touching("Item"));
    EXPECT_EQ(player().PowerUpLevel(), 5);
    // At level 5 the second item can no longer raise the power, so it gives 1000 points instead.
    player().onContact(touching("Item"));
    EXPECT_EQ(player().PowerUpLevel(), 5);
    EXPECT_EQ(session().Score(), 1000);
    EXPECT_EQ(eventsNamed("sound").back()["effect"], "Item");
    EXPECT_FLOAT_EQ(eventsNamed("sound").back()["volume"].get<float>(), 1);
    // Gives the scene a frame to remove the collected items before looking for one by name.
    headless->frames(1);
    EXPECT_EQ(engine().scene()->find("Item"), nullptr);
}

TEST_F(PlayerTest, AHitCostsThePowerAndRespawnsFromBelowWhileInvincible) {
    player().SetPowerUpLevel(3);
    helicopter().setLocalPosition({2, 1, 0});
    // The hit starts a fixed timeline: power and state change at once, the helicopter waits at y =
    // -10 for one second, then climbs 9 units at 5 units a second and flies again after 2.8 s.
    // Invincibility lasts longer, until 5 s after the hit.
    player().onContact(touching("Enemy"));
    const double hit = now();
    EXPECT_EQ(player().PowerUpLevel(), 0);
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateRespawn());
    EXPECT_FLOAT_EQ(bodyAlpha(), 0.5f);
    headless->frames(1);
    EXPECT_FLOAT_EQ(helicopter().localPosition().y, -10);

    player().onContact(touching("Enemy"));
    EXPECT_EQ(eventsNamed("hit").size(), 1u) << "invincible";
    // The spare helicopter is taken when the climb begins, not at the moment of the hit.
    ASSERT_TRUE(runUntil([&] { return player().Remaining() == 1; }, 2));
    EXPECT_NEAR(now() - hit, 1, 2 * Frame);
    EXPECT_NEAR(helicopter().localPosition().y, -10, 5.0f * 2 * Frame) << "still below the view";
    ASSERT_TRUE(
        runUntil([&] { return player().CurrentState() == PlayerState::PlayerStateMove(); }, 3));
    EXPECT_NEAR(now() - hit, 1 + 9.0 / 5, 3 * Frame);
    EXPECT_NEAR(helicopter().localPosition().y, -1, 5.0f * 2 * Frame);
    // The respawn keeps the column in which the helicopter was hit.
    EXPECT_FLOAT_EQ(helicopter().localPosition().x, 2);

    ASSERT_TRUE(runUntil([&] { return !player().IsInvincible(); }, 5));
    EXPECT_NEAR(now() - hit, 5, 2 * Frame);
    EXPECT_FLOAT_EQ(bodyAlpha(), 1);
    player().onContact(touching("Enemy"));
    EXPECT_EQ(eventsNamed("hit").size(), 2u);
}

// A hit is felt as strongly as the player lets the screen shake: the template's 120 ms in full,
// half of it reduced, nothing when shaking is off, and in full again for a value the setting
// does not have.
TEST_F(PlayerTest, AHitVibratesByTheShakeAndFlashSetting) {
    // The lists are cumulative, since vibrations() keeps what earlier rows added: setting 0
    // repeats the list of the row before because it adds nothing. The order of the rows therefore
    // matters.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {2, {120}}, {1, {120, 60}}, {0, {120, 60}}, {7, {120, 60, 120}}};
    for (const auto& [setting, felt] : cases) {
        // The previous row's hit leaves the helicopter invincible for five seconds, and a contact
        // in that time would not count.
        ASSERT_TRUE(runUntil([&] { return !player().IsInvincible(); }, 10));
        // Changed between hits without reloading the scene, so the setting has to be read at each
        // hit.
        engine().store().setInt(ShakeAndFlashSetting::Key, setting);
        // A helicopter to spare, so that no hit is the last one and the game goes on.
        player().SetRemaining(2);
        player().onContact(touching("Enemy"));
        EXPECT_EQ(headless->haptics().vibrations(), felt) << "ShakeAndFlash " << setting;
    }
}

TEST_F(PlayerTest, LosingTheLastHelicopterIsGameOverAndContinueFliesOn) {
    // With none to spare, the next loss takes the count to -1, and that ends the game.
    player().SetRemaining(0);
    player().onContact(touching("Enemy"));
    ASSERT_TRUE(runUntil([&] { return session().IsGameOver(); }, 2));
    EXPECT_EQ(player().Remaining(), -1);
    const float frozenAt = helicopter().localPosition().y;
    headless->frames(30);
    // Game over comes as the climb would begin, so the helicopter has risen less than half a unit
    // from -10.
    EXPECT_LT(frozenAt, -9.5f);
    EXPECT_FLOAT_EQ(helicopter().localPosition().y, frozenAt) << "frozen below the view";
    session().Continue();
    ASSERT_TRUE(
        runUntil([&] { return player().CurrentState() == PlayerState::PlayerStateMove(); }, 3));
    // Continuing refills the spare helicopters to two and finishes the interrupted respawn.
    EXPECT_EQ(player().Remaining(), 2);
}

class InvinciblePlayerTest : public PlayerTest {
  protected:
    // Replaces the options of the base fixture completely, so the landing stage is not requested
    // here.
    LaunchOptions launchOptions() const override {
        LaunchOptions options;
        options.invincible = true;
        return options;
    }
};

TEST_F(InvinciblePlayerTest, HitsAreIgnored) {
    player().onContact(touching("Enemy"));
    // The contact must leave no trace: neither a hit event nor a change to the respawn state.
    EXPECT_TRUE(eventsNamed("hit").empty());
    EXPECT_EQ(player().CurrentState(), PlayerState::PlayerStateMove());
}

} // namespace
} // namespace game::testing
