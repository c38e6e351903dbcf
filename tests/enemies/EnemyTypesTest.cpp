#include "enemies/EnemyController.h"
#include "support/AirFixture.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

using engine::Vec3;

struct Flight {
    const char* type;
    Vec3 start;
    Vec3 player;
    int frames;
    // Heading after the first frame and at the end, degrees in [0, 360).
    float firstHeading;
    // The end heading's range: the random turns of some types land anywhere inside it.
    float endHeadingMin;
    float endHeadingMax;
    float endSpeed;
    // Frames (the first frame is 1) in which volleys left, and projectiles per volley.
    std::vector<int> volleyFrames;
    int perVolley;
};

float degrees(float radian) {
    float d = std::fmod(radian * engine::RadToDeg, 360.0f);
    return d < 0 ? d + 360 : d;
}

class EnemyTypesTest : public air::AirFixture, public ::testing::WithParamInterface<Flight> {};

TEST_P(EnemyTypesTest, FliesItsGraphOnTheFixedClock) {
    const Flight& f = GetParam();
    player().setPosition(f.player);
    auto& enemy = *spawnInSky(f.type, f.start).getComponent<game::EnemyController>();
    engine::Ref<game::EnemyController> alive(&enemy);
    const auto base = static_cast<int>(engine().clock().frame());
    headless().frames(1);
    EXPECT_NEAR(degrees(enemy.MoveDirectionRadian()), f.firstHeading, 0.01);
    headless().frames(f.frames - 1);
    ASSERT_TRUE(alive) << "left the area early";
    EXPECT_GE(degrees(enemy.MoveDirectionRadian()), f.endHeadingMin - 0.01f);
    EXPECT_LE(degrees(enemy.MoveDirectionRadian()), f.endHeadingMax + 0.01f);
    EXPECT_NEAR(enemy.MoveSpeed(), f.endSpeed, 0.06);
    std::map<int, int> volleys;
    for (const auto& e : events("fire")) {
        ++volleys[e["frame"].get<int>() - base];
    }
    std::vector<int> frames;
    for (auto [frame, projectiles] : volleys) {
        frames.push_back(frame);
        EXPECT_EQ(projectiles, f.perVolley) << "volley of frame " << frame;
    }
    EXPECT_EQ(frames, f.volleyFrames);
}

// The player sits away from the enemy's line so that aimed headings are not round numbers;
// times follow from the speeds: e.g. Enemy1 brakes at 3.5 from 7 for 103 frames (2..104),
// fires in 105 and 0.5 s later, turns in 106 and speeds up at 2 until above 7.
INSTANTIATE_TEST_SUITE_P(
    EveryType, EnemyTypesTest,
    ::testing::Values(
        Flight{"Enemy1", {-7, 7, 0}, {6, -6, 0}, 140, 315, 90, 180, 2.125f, {105, 135}, 1},
        Flight{"Enemy2", {-7, 7, 0}, {6, -6, 0}, 230, 315, 67.5f, 202.5f, 1.31f, {221}, 1},
        Flight{"Enemy3", {0, 7, 0}, {1, -6, 0}, 130, 270, 90, 90, 1.25f, {122}, 3},
        Flight{"Enemy4", {0, 7, 0}, {1, -6, 0}, 130, 270, 0, 0, 1.733f, {}, 1},
        Flight{"Enemy5", {0, 7, 0}, {0.5f, 0, 0}, 60, 270, 187.5f, 187.5f, 5, {15, 45}, 1},
        Flight{"Enemy6", {-7, 7, 0}, {6, -6, 0}, 60, 315, 315, 315, 1.6f, {55}, 1},
        Flight{"Enemy7", {0, 7, 0}, {1, -6, 0}, 110, 270, 270, 270, 1.342f, {104}, 1},
        Flight{"Enemy8", {-7, 7, 0}, {6, -6, 0}, 170, 315, 90, 180, 1.175f, {162}, 2},
        Flight{"Enemy9", {-3, 6, 0}, {2, -2, 0}, 220, 315, 315, 315, 1, {2, 17, 32, 214}, 2},
        Flight{"Enemy10", {0, 7, 0}, {0.5f, 0, 0}, 60, 270, 94.5f, 94.5f, 6, {13, 55}, 1},
        Flight{"Enemy11", {-7, 7, 0}, {6, -6, 0}, 320, 315, 315, 315, 4.267f, {253}, 2},
        Flight{"Enemy12", {0, 7, 0}, {1, -6, 0}, 140, 270, 90, 90, 0.667f, {134}, 1},
        Flight{"Enemy13", {0, 7, 0}, {0.5f, 0, 0}, 120, 270, 138.75f, 138.75f, 5, {}, 1},
        Flight{"Enemy14", {-3, 6, 0}, {2, -2, 0}, 220, 315, 315, 315, 1, {2, 17, 32, 214}, 6}),
    [](const ::testing::TestParamInfo<Flight>& row) { return std::string(row.param.type); });

} // namespace
