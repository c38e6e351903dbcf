/*
 * Checks which vehicles a ground or boat wave draws, where and which way it sends them, and when
 * it ends. Spawners start as children of a Stage object and the vehicles they release are children
 * of it too, while a forward wave moves itself under the sky area on activation. The tests set
 * medals, difficulty or camera, step frames, and compare the logged spawn events with the vehicles
 * found on the stage. A spawner is gone after its last release, yet its wave is still counted
 * until the last vehicle falls or escapes.
 */
#include "waves/GroundEnemyManager.h"

#include "ground/GroundEnemyController.h"
#include "support/AirFixture.h"
#include "waves/BoatEnemyManager.h"

#include <ostream>
#include <set>

namespace {

using engine::Vec3;
using game::GroundEnemyController;
using game::GroundEnemyManager;
using Difficulty = game::GameManager::GameDifficulty;
using Range = GroundEnemyManager::DrawRange;

// Every five medals raise the top of the range by one entry: 79 reach entry 15 and 80 reach 16,
// the last of 17. From 85 on the bottom rises as well, to 7 at 119 medals and 8 at 120, where it
// stays even at 500. Hard ignores the medals and draws as 119 would. In a list of three the bottom
// stops at 1, so two entries remain to draw from.
TEST(GroundEnemyDraw, LevelFollowsMedalsOrStandsHighOnHard) {
    struct Case {
        Difficulty difficulty;
        int medals;
        int listLength;
        Range range;
    };
    const std::vector<Case> cases{
        {Difficulty::Normal, 4, 17, {0, 0}},    {Difficulty::Easy, 4, 17, {0, 0}},
        {Difficulty::Normal, 5, 17, {0, 1}},    {Difficulty::Easy, 9, 17, {0, 1}},
        {Difficulty::Normal, 79, 17, {0, 15}},  {Difficulty::Normal, 80, 17, {0, 16}},
        {Difficulty::Normal, 84, 17, {0, 16}},  {Difficulty::Normal, 85, 17, {1, 16}},
        {Difficulty::Normal, 119, 17, {7, 16}}, {Difficulty::Normal, 120, 17, {8, 16}},
        {Difficulty::Normal, 500, 17, {8, 16}}, {Difficulty::Hard, 0, 17, {7, 16}},
        {Difficulty::Hard, 500, 17, {7, 16}},   {Difficulty::Normal, 25, 3, {1, 2}},
        {Difficulty::Normal, 0, 1, {0, 0}},     {Difficulty::Hard, 0, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        const int level = GroundEnemyManager::DrawLevel(c.difficulty, c.medals);
        const Range range = GroundEnemyManager::DrawRangeFor(level, c.listLength);
        EXPECT_EQ(range, c.range) << c.medals << " medals, " << c.listLength << " entries, got "
                                  << range.low << ".." << range.high;
    }
}

class GroundEnemyManagerTest : public air::AirFixture {
  protected:
    // The base fixture is complete before stage_ is initialised, so scene() can be used here. The
    // scene owns the object; stage_ only points to it.
    GroundEnemyManagerTest() : stage_(&scene().createObject("Stage")) {
        player().setPosition({0, -7, 0});
    }

    // Returns the base type that ground and boat waves share. The reference is good only until the
    // wave's last release.
    game::VehicleWave& waveAt(const char* name, Vec3 at, const nlohmann::json& fields) {
        return *scene()
                    .instantiate(templateWith(name, fields), at, 0, stage_)
                    .getComponent<game::VehicleWave>();
    }
    // Looks at the stage's direct children only and skips those without the controller, such as
    // spawners still waiting there. The result is in child order, which the item test below relies
    // on as the order of release.
    std::vector<GroundEnemyController*> vehicles() {
        std::vector<GroundEnemyController*> found;
        for (std::size_t i = 0; i < stage_->childCount(); ++i) {
            if (auto* v = stage_->child(i).getComponent<GroundEnemyController>()) {
                found.push_back(v);
            }
        }
        return found;
    }
    std::multiset<std::string> spawnedTypes() {
        std::multiset<std::string> types;
        for (const auto& spawn : events("spawn")) {
            types.insert(spawn["type"].get<std::string>());
        }
        return types;
    }
    engine::GameObject& stage() { return *stage_; }

  private:
    engine::GameObject* stage_;
};

TEST_F(GroundEnemyManagerTest, AForwardWaveRidesTheScreenWhileItsVehiclesDriveDownTheGround) {
    auto& wave = waveAt("GroundWave", {1, 20, 0},
                        {{"_enemyCount", 3}, {"_interval", 0.5}, {"_moveSpeed", 0}});
    engine::Ref<game::VehicleWave> spawner(&wave);
    headless().frames(2);
    EXPECT_FALSE(wave.IsRunning());
    camera().setPosition({0, 12, 0});
    headless().frames(1);
    ASSERT_TRUE(wave.IsRunning());
    EXPECT_EQ(wave.gameObject().parent(), &skyArea());
    ASSERT_EQ(vehicles().size(), 1u) << "the first comes out in the activation frame";
    // Moved before the wait, so the release at its end happens two units higher: the spawns come
    // at 20, 22 and 24.
    camera().setPosition({0, 14, 0});
    headless().frames(30);
    EXPECT_TRUE(spawner);
    camera().setPosition({0, 16, 0});
    headless().frames(30);
    EXPECT_FALSE(spawner) << "gone in the frame of its last release";
    const auto released = vehicles();
    ASSERT_EQ(released.size(), 3u);
    for (std::size_t i = 0; i < released.size(); ++i) {
        EXPECT_FLOAT_EQ(released[i]->MoveDirectionDegree(), 270);
        EXPECT_EQ(released[i]->gameObject().parent(), &stage());
    }
    const auto spawns = events("spawn");
    ASSERT_EQ(spawns.size(), 3u);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        EXPECT_EQ(spawns[i]["kind"], "vehicle");
        EXPECT_FLOAT_EQ(spawns[i]["x"].get<float>(), 1);
        // Each at the same place on the screen, so higher up the ground.
        EXPECT_FLOAT_EQ(spawns[i]["y"].get<float>(), 20 + 2 * static_cast<float>(i));
    }
    EXPECT_EQ(spawnedTypes(),
              (std::multiset<std::string>{"GroundEnemy1_1", "GroundEnemy1_1", "GroundEnemy1_1"}))
        << "no medals on Normal: the first entry only";
}

// Where a wave's vehicles come out and which way they drive, for each appearance: a spawner at
// (1, 5) with a spread of 2. A spread reaches over most of its range, and never past it.
struct Release {
    const char* wave;
    const char* position;
    // Goes to _appearanceType, Point or Random; it does not name a vehicle.
    const char* type;
    float direction;
    float xLow;
    float xHigh;
    float yLow;
    float yHigh;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failing case, so it has to stay in the namespace of Release.
void PrintTo(const Release& r, std::ostream* os) {
    *os << r.wave << " " << r.position << " " << r.type;
}

class VehicleReleaseTest : public GroundEnemyManagerTest,
                           public testing::WithParamInterface<Release> {};

TEST_P(VehicleReleaseTest, ComeOutAtTheirAppearanceAndDriveItsWay) {
    const Release& r = GetParam();
    auto& wave = waveAt(r.wave, {1, 5, 0},
                        {{"_appearancePosition", r.position},
                         {"_appearanceType", r.type},
                         {"_randomPositionRange", 2},
                         {"_enemyCount", 24},
                         {"_interval", 0},
                         {"_moveSpeed", 1.25}});
    headless().frames(1);
    const bool forward = std::string(r.position) == "Forward";
    // Checked after the first frame, while the spawner still has vehicles to release and the
    // reference is good. Side waves stay on the stage; forward ones hang under the sky area.
    EXPECT_EQ(wave.gameObject().parent(), forward ? &skyArea() : &stage());
    // With a zero interval the vehicles still need frames to come out in, and one frame for each
    // is enough.
    headless().frames(24);
    const auto spawns = events("spawn");
    ASSERT_EQ(spawns.size(), 24u);
    // Lowest and highest seen, started beyond any place on the field so that the first spawn
    // replaces both.
    float xs[2] = {100, -100};
    float ys[2] = {100, -100};
    for (const auto& spawn : spawns) {
        const auto x = spawn["x"].get<float>();
        const auto y = spawn["y"].get<float>();
        EXPECT_GE(x, r.xLow - 1e-4f);
        EXPECT_LE(x, r.xHigh + 1e-4f);
        EXPECT_GE(y, r.yLow - 1e-4f);
        EXPECT_LE(y, r.yHigh + 1e-4f);
        xs[0] = std::min(xs[0], x);
        xs[1] = std::max(xs[1], x);
        ys[0] = std::min(ys[0], y);
        ys[1] = std::max(ys[1], y);
    }
    // The spawns must cover three quarters of the range: for x from -1 to 3 that is 3 units, for y
    // from 3 to 5 it is 1.5. For a Point the width is 0 and only the bounds above decide.
    EXPECT_GE(xs[1] - xs[0], 0.75f * (r.xHigh - r.xLow));
    EXPECT_GE(ys[1] - ys[0], 0.75f * (r.yHigh - r.yLow));
    const auto released = vehicles();
    ASSERT_EQ(released.size(), 24u);
    for (GroundEnemyController* vehicle : released) {
        EXPECT_FLOAT_EQ(vehicle->MoveDirectionDegree(), r.direction);
        EXPECT_FLOAT_EQ(vehicle->MoveSpeed(), 1.25f);
    }
}

// Forward waves spread to both sides of the spawner, 1 - 2 to 1 + 2. Side waves ignore its x and
// start at -8 or 8, heading inwards, and their spread only goes down from its height, 5 to 3.
INSTANTIATE_TEST_SUITE_P(EveryAppearance, VehicleReleaseTest,
                         testing::Values(Release{"GroundWave", "Forward", "Point", 270, 1, 1, 5, 5},
                                         Release{"GroundWave", "Forward", "Random", 270, -1, 3, 5,
                                                 5},
                                         Release{"GroundWave", "Left", "Point", 0, -8, -8, 5, 5},
                                         Release{"GroundWave", "Left", "Random", 0, -8, -8, 3, 5},
                                         Release{"GroundWave", "Right", "Point", 180, 8, 8, 5, 5},
                                         Release{"GroundWave", "Right", "Random", 180, 8, 8, 3, 5},
                                         Release{"BoatWave", "Forward", "Random", 270, -1, 3, 5, 5},
                                         Release{"BoatWave", "Right", "Point", 180, 8, 8, 5, 5}));

// An interval of 0.1 seconds is six frames. The first vehicle is drawn with no medals, the next 19
// with five medals from entries 0 and 1, and the last 20 with 120 medals from entry 8 upwards.
// Drawing the whole wave at activation would give the first type forty times.
TEST_F(GroundEnemyManagerTest, EachVehicleIsDrawnAfreshByTheMedalsOfTheMoment) {
    waveAt("GroundWave", {0, 0, 0}, {{"_enemyCount", 40}, {"_interval", 0.1}});
    headless().frames(1);
    session().SetBonusCount(5);
    headless().frames(6 * 19);
    session().SetBonusCount(120);
    headless().frames(6 * 20);
    const auto spawns = events("spawn");
    ASSERT_EQ(spawns.size(), 40u);
    EXPECT_EQ(spawns[0]["type"], "GroundEnemy1_1");
    std::set<std::string> middle;
    for (std::size_t i = 1; i < 20; ++i) {
        middle.insert(spawns[i]["type"].get<std::string>());
    }
    EXPECT_EQ(middle, (std::set<std::string>{"GroundEnemy1_1", "GroundEnemy1_2"}));
    for (std::size_t i = 20; i < 40; ++i) {
        const auto type = spawns[i]["type"].get<std::string>();
        // A comparison of text, which works while the numbers in the names have one digit:
        // GroundEnemy10_1 would sort before GroundEnemy3_1.
        EXPECT_TRUE(type >= "GroundEnemy3_1") << type;
    }
}

TEST_F(GroundEnemyManagerTest, OnHardTheFirstSevenEntriesNeverCome) {
    // Set before the wave exists, so that every draw is made on Hard.
    game::GameManager::SetDifficulty(Difficulty::Hard);
    waveAt("GroundWave", {0, 0, 0}, {{"_enemyCount", 60}, {"_interval", 0}});
    headless().frames(61);
    std::set<std::string> types;
    for (const auto& spawn : events("spawn")) {
        types.insert(spawn["type"].get<std::string>());
    }
    ASSERT_EQ(count("spawn"), 60u);
    // The set is sorted, so its first name is the lowest type drawn. It has to be exactly this
    // one, so the entry at the bottom of the range must also come up among the 60.
    EXPECT_EQ(*types.begin(), "GroundEnemy2_4");
    EXPECT_GT(types.size(), 5u);
}

TEST_F(GroundEnemyManagerTest, AnEmptyWaveGoesInItsActivationFrame) {
    engine::Ref<game::VehicleWave> spawner(&waveAt("GroundWave", {0, 0, 0}, {{"_enemyCount", 0}}));
    headless().frames(1);
    EXPECT_FALSE(spawner);
    EXPECT_EQ(count("spawn"), 0u);
}

TEST_F(GroundEnemyManagerTest, OnlyAWaveDestroyedWholeDropsItsItemEvenAfterItsSpawnerIsGone) {
    // A single entry makes every draw the same vehicle, one that falls to two hits, and speed 0
    // keeps each where the test puts it.
    const nlohmann::json twoCars = {{"_groundEnemyPrefabs", {"GroundEnemy1_1"}},
                                    {"_enemyCount", 2},
                                    {"_interval", 0.1},
                                    {"_appearancePosition", "Left"},
                                    {"_moveSpeed", 0}};
    engine::Ref<game::VehicleWave> whole(&waveAt("GroundWave", {0, 3, 0}, twoCars));
    waveAt("GroundWave", {0, -3, 0}, twoCars);
    headless().frames(8);
    ASSERT_FALSE(whole);
    auto released = vehicles();
    ASSERT_EQ(released.size(), 4u);
    // Released in turn: the first wave's pair is pulled apart and both are shot; of the
    // second wave's pair one is shot and the other escapes to the right.
    const std::vector<Vec3> places{{-4, 3, 0}, {-4, -3, 0}, {4, 3, 0}, {9, -3, 0}};
    for (std::size_t i = 0; i < released.size(); ++i) {
        released[i]->gameObject().setPosition(places[i]);
    }
    // The first wave's second vehicle is shot last, at x 4, and that is where the item has to
    // appear.
    for (Vec3 at : {places[0], places[1], places[2]}) {
        for (int hit = 0; hit < 2; ++hit) {
            shotAt(at);
            headless().frames(8);
        }
    }
    const auto items = scene().findWithTag("Item");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->parent(), nullptr) << "at the scene's top level";
    ASSERT_EQ(count("wave"), 1u);
    EXPECT_EQ(events("wave")[0]["type"], "GroundEnemy");
    ASSERT_EQ(count("item"), 1u);
    EXPECT_EQ(events("item")[0]["action"], "drop");
    EXPECT_FLOAT_EQ(events("item")[0]["x"].get<float>(), 4) << "where the last one fell";
}

} // namespace
