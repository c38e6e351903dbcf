/*
 * Checks how an air wave's spawner sizes, releases and ends its wave. The fixture puts a spawner
 * from the AirWave template into the scene with chosen fields; the tests then step the engine
 * frame by frame and read the outcome from tagged objects and logged events. The first unit comes
 * out in the activation frame, and half a second then lasts 30 frames. A spawner is destroyed in
 * the frame of its last release, so the tests watch it through a Ref and find its units through
 * the scene.
 */
#include "waves/EnemyManager.h"

#include "enemies/EnemyController.h"
#include "support/AirFixture.h"

namespace {

using engine::Vec3;
using game::EnemyManager;
using Difficulty = game::GameManager::GameDifficulty;

// Bases of two or fewer come back unchanged, even on Hard at power 5, while a base of 3 runs from
// 1 on Easy at power 0 up to 7 on Hard at power 5.
TEST(WaveSize, FollowsDifficultyAndPowerLevelFromThreeUnitsUp) {
    struct Case {
        int base;
        Difficulty difficulty;
        int power;
        int size;
    };
    const std::vector<Case> cases{
        {2, Difficulty::Hard, 5, 2},   {1, Difficulty::Easy, 0, 1},   {3, Difficulty::Easy, 0, 1},
        {3, Difficulty::Easy, 5, 3},   {3, Difficulty::Normal, 3, 4}, {3, Difficulty::Hard, 5, 7},
        {3, Difficulty::Normal, 1, 3}, {0, Difficulty::Hard, 5, 0},   {5, Difficulty::Hard, 2, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyManager::WaveSize(c.base, c.difficulty, c.power), c.size)
            << c.base << " " << static_cast<int>(c.difficulty) << " " << c.power;
    }
}

class EnemyManagerTest : public air::AirFixture {
  protected:
    // The content's spawner at a world height with some fields set as a stage would set them;
    // the small types fall to one shot.
    EnemyManager& waveAt(float y, const nlohmann::json& fields) {
        player().setPosition({0, -7, 0});
        return *scene()
                    .instantiate(templateWith("AirWave", fields), {0, y, 0}, 0)
                    .getComponent<EnemyManager>();
    }
    // Keeps only the tagged objects that carry the controller. The pointers go stale once a unit
    // is destroyed, so ask again after stepping frames.
    std::vector<game::EnemyController*> units() {
        std::vector<game::EnemyController*> found;
        for (auto* o : scene().findWithTag("Enemy")) {
            if (auto* e = o->getComponent<game::EnemyController>()) {
                found.push_back(e);
            }
        }
        return found;
    }
    void shoot(game::EnemyController& unit) { shotAt(unit.gameObject().position()); }
};

const nlohmann::json Enemy13Point = {
    {"_enemyType", "Enemy13"}, {"_enemyCount", 3}, {"_interval", 0.5}, {"_showPosition", "Point"}};

TEST_F(EnemyManagerTest, WaitsForTheCameraThenReleasesItsUnitsAndGoes) {
    EnemyManager& wave = waveAt(20, Enemy13Point);
    // The Ref turns false when the spawner is destroyed; the plain reference must not be used
    // after that.
    engine::Ref<EnemyManager> spawner(&wave);
    headless().frames(3);
    EXPECT_FALSE(wave.IsRunning());
    camera().setPosition({0, 12, 0});
    headless().frames(1);
    ASSERT_TRUE(wave.IsRunning());
    EXPECT_EQ(wave.gameObject().parent(), &skyArea());
    EXPECT_EQ(units().size(), 1u);
    EXPECT_EQ(wave.AppearanceCount(), 3);
    headless().frames(29);
    EXPECT_EQ(units().size(), 1u);
    headless().frames(1);
    EXPECT_EQ(units().size(), 2u);
    // One frame short of the third release, 1 + 30 + 29 frames after the camera moved, the spawner
    // must still be there.
    headless().frames(29);
    EXPECT_TRUE(spawner);
    headless().frames(1);
    EXPECT_EQ(units().size(), 3u);
    EXPECT_FALSE(spawner) << "gone in the frame of its last release";
    const auto spawns = events("spawn");
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_EQ(spawns[0]["type"], "Enemy13");
    EXPECT_FLOAT_EQ(spawns[0]["y"].get<float>(), 20);
}

TEST_F(EnemyManagerTest, TheLastUnitDestroyedDropsTheItemAfterTheSpawnerIsGone) {
    EnemyManager& wave = waveAt(5, {{"_enemyType", "Enemy2"},
                                    {"_enemyCount", 2},
                                    {"_interval", 0.1},
                                    {"_showPosition", "Random"}});
    engine::Ref<EnemyManager> spawner(&wave);
    // One frame brings the first unit and six more, 0.1 seconds, the second.
    headless().frames(7);
    ASSERT_FALSE(spawner);
    auto released = units();
    ASSERT_EQ(released.size(), 2u);
    // Far enough apart that a shot at one does not also hit the other.
    released[0]->gameObject().setLocalPosition({-3, 0, 0});
    released[1]->gameObject().setLocalPosition({3, 2, 0});
    shoot(*released[0]);
    headless().frames(1);
    EXPECT_TRUE(scene().findWithTag("Item").empty());
    // Read before the shot, because the unit does not outlive it.
    const Vec3 last = released[1]->gameObject().position();
    shoot(*released[1]);
    headless().frames(1);
    const auto items = scene().findWithTag("Item");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->parent(), nullptr);
    EXPECT_NEAR(items[0]->position().y, last.y, 0.2);
    ASSERT_EQ(count("wave"), 1u);
    EXPECT_EQ(events("wave")[0]["type"], "Enemy2");
}

TEST_F(EnemyManagerTest, NoItemWhenAUnitEscapes) {
    waveAt(5, {{"_enemyType", "Enemy2"}, {"_enemyCount", 2}, {"_interval", 0.1}});
    headless().frames(7);
    auto released = units();
    ASSERT_EQ(released.size(), 2u);
    // At x 9 the unit is off the field and counts as escaped, which costs the wave its item
    // although the other one is shot.
    released[0]->gameObject().setLocalPosition({9, 0, 0});
    released[1]->gameObject().setLocalPosition({3, 2, 0});
    shoot(*released[1]);
    headless().frames(2);
    EXPECT_TRUE(units().empty());
    EXPECT_TRUE(scene().findWithTag("Item").empty());
    EXPECT_EQ(count("wave"), 0u);
}

TEST_F(EnemyManagerTest, AnEmptyWaveGoesInItsActivationFrame) {
    engine::Ref<EnemyManager> spawner(&waveAt(0, {{"_enemyCount", 0}}));
    headless().frames(1);
    EXPECT_FALSE(spawner);
    EXPECT_EQ(count("spawn"), 0u);
}

} // namespace
