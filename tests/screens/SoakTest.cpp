#include "GameRounds.h"
#include "ScreenFixture.h"

namespace game::testing {
namespace {

std::size_t objectsUnder(const engine::GameObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        count += objectsUnder(object.child(i));
    }
    return count;
}

// Ten games back to back in one process, each through game over, Continue, game over and back
// to the title: every screen comes when it should, and the title screen holds the same objects
// after each game as after the first. (The memory it takes is measured in bench/.)
TEST(SoakTest, TenGamesBackToBackLeaveTheTitleScreenAsTheyFoundIt) {
    const LoadedContent& loaded = LoadedContent::get();
    ASSERT_TRUE(loaded.faults.empty()) << loaded.faults.front();
    GameManager::SetDifficulty(GameManager::GameDifficulty::Normal);
    engine::HeadlessEngine headless(loaded.content, loaded.registry);
    headless.engine().loadSceneNow("TitleScene");
    std::size_t titleObjects = 0;
    for (int game = 1; game <= 10; ++game) {
        ASSERT_EQ(playOneGame(headless, 300), "") << "game " << game;
        const std::size_t objects = objectsUnder(headless.engine().scene()->root());
        if (game == 1) {
            titleObjects = objects;
        }
        EXPECT_EQ(objects, titleObjects) << "game " << game;
        EXPECT_FLOAT_EQ(headless.engine().clock().timeScale(), 1) << "game " << game;
    }
    AdMobManager::Instance()->DestroyBanner(headless.engine());
}

} // namespace
} // namespace game::testing
