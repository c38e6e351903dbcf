/*
 * Flies enemies on the headless clock and compares heading, speed, volley frames, aim and body
 * rotation with tables of expected numbers. The flight test records the gun mount's position after
 * each frame and later matches it by frame number to the logged "fire" events. Rows whose end
 * heading is a range also go through a flock test that measures how far the random turns spread. A
 * second table checks how many frames pass between the player coming within reach and the enemy's
 * reaction. The expected numbers belong to the start and player positions of their row, so
 * changing either means working them out again.
 */
#include "enemies/EnemyController.h"
#include "playfield/SixteenStep.h"
#include "support/AirFixture.h"
#include "weapons/Cannon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <ostream>
#include <vector>

namespace {

using engine::Vec3;

// What the body's rotation follows at the end of the flight: the direction to the player, the
// direction of movement, or nothing, in which case it stays at 0.
enum class Facing { Player, Heading, Fixed };

struct Flight {
    const char* type;
    Vec3 start;
    Vec3 player;
    // The enemy has to stay in the area for this many frames, since the end values are read from
    // it after the last one.
    int frames;
    // Heading after the first frame and at the end, degrees in [0, 360).
    float firstHeading;
    // The end heading's range: the random turns of some types land anywhere inside it.
    float endHeadingMin;
    // Equal to the minimum for types without a random turn; randomTurners picks its rows by this
    // difference.
    float endHeadingMax;
    // For Enemy1, braking leaves 7 - 3.5 * 103 / 60, about 0.99, and 34 frames of speeding up at 2
    // add about 1.13, which gives 2.125.
    float endSpeed;
    // Frames (the first frame is 1) in which volleys left, and projectiles per volley.
    std::vector<int> volleyFrames;
    // Counts the projectiles of all muzzles together, so it must be a multiple of the fan's size
    // plus one.
    int perVolley;
    // Each muzzle's projectiles after its first, as turns from it.
    std::vector<float> fan;
    Facing facing;
};

void PrintTo(const Flight& f, std::ostream* os) {
    *os << f.type;
}

// std::fmod keeps the sign of its input, so -90 degrees stays negative until 360 is added to make
// 270.
float degrees(float radian) {
    float d = std::fmod(radian * engine::RadToDeg, 360.0f);
    return d < 0 ? d + 360 : d;
}

float wrapped(float degree) {
    const float d = std::fmod(degree, 360.0f);
    return d < 0 ? d + 360 : d;
}

class EnemyTypesTest : public air::AirFixture, public ::testing::WithParamInterface<Flight> {
  protected:
    game::EnemyController& enemyAt(const char* type, Vec3 at) {
        return *spawnInSky(type, at).getComponent<game::EnemyController>();
    }
};

TEST_P(EnemyTypesTest, FliesItsGraphOnTheFixedClock) {
    const Flight& f = GetParam();
    player().setPosition(f.player);
    auto& enemy = enemyAt(f.type, f.start);
    // Tells whether the enemy still exists; it is checked after each frame before the plain
    // reference is used again.
    engine::Ref<game::EnemyController> alive(&enemy);
    // May be null for a type without this mount; no positions are then recorded, so such a row
    // must expect no volleys.
    engine::GameObject* mount = enemy.gameObject().find("Body/Cannon");
    // Events carry the clock's absolute frame number. Subtracting the count from before the flight
    // makes the first flown frame 1, as in the rows.
    const auto base = static_cast<int>(engine().clock().frame());
    // Where the gun mount was at the end of each frame, to check the aim of its volleys.
    std::map<int, Vec3> mountAt;
    for (int frame = 1; frame <= f.frames; ++frame) {
        headless().frames(1);
        ASSERT_TRUE(alive) << "left the area early, in frame " << frame;
        if (frame == 1) {
            EXPECT_NEAR(degrees(enemy.MoveDirectionRadian()), f.firstHeading, 0.01);
        }
        if (mount != nullptr) {
            mountAt[frame] = mount->position();
        }
    }
    EXPECT_GE(degrees(enemy.MoveDirectionRadian()), f.endHeadingMin - 0.01f);
    EXPECT_LE(degrees(enemy.MoveDirectionRadian()), f.endHeadingMax + 0.01f);
    EXPECT_NEAR(enemy.MoveSpeed(), f.endSpeed, 0.06);

    // The map keeps its keys sorted, so the frames collected from it come out ascending and can be
    // compared directly with volleyFrames.
    std::map<int, std::vector<nlohmann::json>> volleys;
    for (const auto& e : events("fire")) {
        volleys[e["frame"].get<int>() - base].push_back(e);
    }
    std::vector<int> frames;
    // Enemy14 has a fan of two turns, so three projectiles per muzzle, and its volley of six comes
    // from two muzzles.
    const auto perMuzzle = static_cast<int>(f.fan.size()) + 1;
    for (const auto& [frame, projectiles] : volleys) {
        frames.push_back(frame);
        // Stops before the indexing below could run past the end of a short volley.
        ASSERT_EQ(static_cast<int>(projectiles.size()), f.perVolley) << "volley of frame " << frame;
        // Aimed from the gun mount: one angle for every muzzle, the fan turned from it.
        const float main = projectiles[0]["degree"].get<float>();
        // The mount's position is from the end of the frame, while the shot left during it; the
        // two degrees of tolerance absorb that small shift.
        const float aimed = game::Cannon::ComputeTargetDegree(player().position(), mountAt[frame]);
        EXPECT_NEAR(main, aimed, 2) << "volley of frame " << frame;
        for (int i = 0; i < f.perVolley; ++i) {
            // The first projectile of each muzzle flies at the main angle and the others take
            // their turn from the fan. For Enemy14 the offsets run 0, -45, 45, 0, -45, 45, which
            // relies on the log listing one muzzle's projectiles together.
            const float expected =
                main +
                (i % perMuzzle == 0 ? 0 : f.fan[static_cast<std::size_t>(i % perMuzzle - 1)]);
            EXPECT_NEAR(projectiles[static_cast<std::size_t>(i)]["degree"].get<float>(), expected,
                        1e-3);
        }
    }
    // Compares the whole list, so an extra volley fails as well as a missing one, and a type with
    // an empty list must not fire at all.
    EXPECT_EQ(frames, f.volleyFrames);

    const float shown = wrapped(enemy.gameObject().find("Body")->localRotation());
    const Vec3 toPlayer = player().position() - enemy.gameObject().position();
    // The expected angle uses the game's own stepping function, so this checks which direction the
    // body follows rather than how the steps are rounded.
    const float expectedFacing =
        f.facing == Facing::Fixed ? 0
        : f.facing == Facing::Heading
            ? game::sixteenStepRotation(enemy.MoveDirectionRadian() * engine::RadToDeg)
            : game::sixteenStepRotation(std::atan2(toPlayer.y, toPlayer.x) * engine::RadToDeg);
    EXPECT_NEAR(shown, wrapped(expectedFacing), 1e-3);
    EXPECT_NEAR(wrapped(enemy.gameObject().find("Shadow")->localRotation()), shown, 1e-3);
}

// A random turn back lands anywhere in its range: a flock flown from one place spreads over
// most of it, and none lands outside.
class EnemyTurnTest : public EnemyTypesTest {};

// Deriving from EnemyTypesTest shares only the helpers: the flight test belongs to the other suite
// and is not run again here.
TEST_P(EnemyTurnTest, ARandomTurnSpreadsOverItsWholeRange) {
    const Flight& f = GetParam();
    player().setPosition(f.player);
    std::vector<game::EnemyController*> flock;
    for (int i = 0; i < 24; ++i) {
        flock.push_back(&enemyAt(f.type, f.start));
    }
    // The references are taken before the clock moves, so an enemy lost on the way shows up as
    // false instead of leaving a dangling pointer.
    std::vector<engine::Ref<game::EnemyController>> alive(flock.begin(), flock.end());
    headless().frames(f.frames);
    // Starting at the opposite ends lets the first heading replace both. Plain minimum and maximum
    // suffice because the ranges in use, such as 67.5 to 202.5, do not cross 0.
    float lowest = 360;
    float highest = 0;
    for (const auto& enemy : alive) {
        ASSERT_TRUE(enemy);
        const float heading = degrees(enemy->MoveDirectionRadian());
        EXPECT_GE(heading, f.endHeadingMin - 0.01f);
        EXPECT_LE(heading, f.endHeadingMax + 0.01f);
        lowest = std::min(lowest, heading);
        highest = std::max(highest, heading);
    }
    // Enemy1's range is 90 degrees wide, so its flock must spread over at least 67.5.
    EXPECT_GE(highest - lowest, 0.75f * (f.endHeadingMax - f.endHeadingMin));
}

// The player sits away from the enemy's line so that aimed headings are not round numbers;
// times follow from the speeds: e.g. Enemy1 brakes at 3.5 from 7 for 103 frames (2..104),
// fires in 105 and 0.5 s later, turns in 106 and speeds up at 2 until above 7.
const std::vector<Flight> Flights{
    Flight{"Enemy1",
           {-7, 7, 0},
           {6, -6, 0},
           140,
           315,
           90,
           180,
           2.125f,
           {105, 135},
           1,
           {},
           Facing::Player},
    Flight{"Enemy2",
           {-7, 7, 0},
           {6, -6, 0},
           230,
           315,
           67.5f,
           202.5f,
           1.31f,
           {221},
           1,
           {},
           Facing::Player},
    Flight{"Enemy3",
           {0, 7, 0},
           {1, -6, 0},
           130,
           270,
           90,
           90,
           1.25f,
           {122},
           3,
           {-45, 45},
           Facing::Player},
    Flight{"Enemy4", {0, 7, 0}, {1, -6, 0}, 130, 270, 0, 0, 1.733f, {}, 1, {}, Facing::Player},
    Flight{"Enemy5",
           {0, 7, 0},
           {0.5f, 0, 0},
           60,
           270,
           187.5f,
           187.5f,
           5,
           {15, 45},
           1,
           {},
           Facing::Heading},
    Flight{"Enemy6", {-7, 7, 0}, {6, -6, 0}, 60, 315, 315, 315, 1.6f, {55}, 1, {}, Facing::Player},
    Flight{
        "Enemy7", {0, 7, 0}, {1, -6, 0}, 110, 270, 270, 270, 1.342f, {104}, 1, {}, Facing::Player},
    Flight{
        "Enemy8", {-7, 7, 0}, {6, -6, 0}, 170, 315, 90, 180, 1.175f, {162}, 2, {}, Facing::Player},
    Flight{"Enemy9",
           {-3, 6, 0},
           {2, -2, 0},
           220,
           315,
           315,
           315,
           1,
           {2, 17, 32, 214},
           2,
           {},
           Facing::Player},
    Flight{"Enemy10",
           {0, 7, 0},
           {0.5f, 0, 0},
           60,
           270,
           94.5f,
           94.5f,
           6,
           {13, 55},
           1,
           {},
           Facing::Heading},
    Flight{"Enemy11",
           {-7, 7, 0},
           {6, -6, 0},
           320,
           315,
           315,
           315,
           4.267f,
           {253},
           2,
           {},
           Facing::Player},
    Flight{
        "Enemy12", {0, 7, 0}, {1, -6, 0}, 140, 270, 90, 90, 0.667f, {134}, 1, {}, Facing::Player},
    Flight{"Enemy13",
           {0, 7, 0},
           {0.5f, 0, 0},
           120,
           270,
           138.75f,
           138.75f,
           5,
           {},
           1,
           {},
           Facing::Heading},
    Flight{"Enemy14",
           {-3, 6, 0},
           {2, -2, 0},
           220,
           315,
           315,
           315,
           1,
           {2, 17, 32, 214},
           6,
           {-45, 45},
           Facing::Fixed}};

// Selects Enemy1, Enemy2 and Enemy8. It reads Flights, which is defined above it in the same file
// and so is initialized first.
std::vector<Flight> randomTurners() {
    std::vector<Flight> found;
    std::copy_if(Flights.begin(), Flights.end(), std::back_inserter(found),
                 [](const Flight& f) { return f.endHeadingMax > f.endHeadingMin; });
    return found;
}

// The type becomes the test's name suffix, and GoogleTest requires these to be unique within a
// suite: a second row for the same type would need another naming scheme.
std::string typeOf(const ::testing::TestParamInfo<Flight>& row) {
    return row.param.type;
}

INSTANTIATE_TEST_SUITE_P(EveryType, EnemyTypesTest, ::testing::ValuesIn(Flights), typeOf);
INSTANTIATE_TEST_SUITE_P(RandomTurners, EnemyTurnTest, ::testing::ValuesIn(randomTurners()),
                         typeOf);

// How near the player must come before a searching type reacts (turns or fires): the search
// sees the position the last frame left, and what it hands over to acts one frame later.
struct Reach {
    const char* type;
    Vec3 start;
    Vec3 player;
    // Measured in the x-y plane; the player counts as within reach only when strictly nearer than
    // this.
    float searchDistance;
};

void PrintTo(const Reach& r, std::ostream* os) {
    *os << r.type;
}

class EnemyReachTest : public air::AirFixture, public ::testing::WithParamInterface<Reach> {};

TEST_P(EnemyReachTest, ReactsOnceThePlayerIsNearerThanItsSearchDistance) {
    const Reach& r = GetParam();
    player().setPosition(r.player);
    auto& enemy = *spawnInSky(r.type, r.start).getComponent<game::EnemyController>();
    engine::Ref<game::EnemyController> alive(&enemy);
    const auto distance = [&] {
        const Vec3 v = player().position() - enemy.gameObject().position();
        return std::sqrt(v.x * v.x + v.y * v.y);
    };
    // Enemy4 starts about 23.02 away with a search distance of 20, which clears the margin. A row
    // starting within reach would not show the moment of crossing.
    ASSERT_GE(distance(), r.searchDistance + 0.5f) << "the row must start out of reach";
    int inReach = -1;
    int reacted = -1;
    float heading = enemy.MoveDirectionRadian();
    // The limit of 600 frames ends the loop for an enemy that never reacts; reacted then stays -1
    // and the final comparison fails.
    for (int frame = 1; frame <= 600 && reacted < 0; ++frame) {
        headless().frames(1);
        ASSERT_TRUE(alive) << "left the area in frame " << frame;
        // The first frame is left out because an enemy may take up its initial heading there,
        // which is no reaction to the player.
        const bool turned = frame > 1 && enemy.MoveDirectionRadian() != heading;
        if (turned || count("fire") > 0) {
            reacted = frame;
        }
        heading = enemy.MoveDirectionRadian();
        // Measured after the frame has run, so inReach is the first frame that ends with the
        // player near enough. It is set once and keeps that frame while the loop waits for the
        // reaction.
        if (inReach < 0 && distance() < r.searchDistance) {
            inReach = frame;
        }
    }
    ASSERT_GE(inReach, 0) << "the player never came within reach";
    // If frame 100 ends within reach, the search notices it in frame 101 and the turn or shot
    // comes in 102. Reacting earlier fails just as reacting later does.
    EXPECT_EQ(reacted, inReach + 2);
}

INSTANTIATE_TEST_SUITE_P(SearchingTypes, EnemyReachTest,
                         ::testing::Values(Reach{"Enemy4", {0, 7, 0}, {1, -16, 0}, 20},
                                           Reach{"Enemy5", {0, 7, 0}, {0.5f, -2, 0}, 6},
                                           Reach{"Enemy9", {-3, 6, 0}, {3, -6, 0}, 10},
                                           Reach{"Enemy10", {0, 7, 0}, {0.5f, -2, 0}, 6},
                                           Reach{"Enemy13", {0, 7, 0}, {0.5f, -2, 0}, 3},
                                           Reach{"Enemy14", {-3, 6, 0}, {3, -6, 0}, 10}),
                         [](const ::testing::TestParamInfo<Reach>& row) {
                             return std::string(row.param.type);
                         });

} // namespace
