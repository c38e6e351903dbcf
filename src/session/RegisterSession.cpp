/*
 * Registers the session's behaviours with the engine registry under string names, together with
 * the fields and methods that are reachable by name. The strings repeat the C++ member names but
 * nothing ties the two together, so renaming a member does not rename its entry. One content check
 * is handed over along with the classes.
 */
#include "session/RegisterSession.h"

#include "engine/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "session/AreaNumberText.h"
#include "session/Areas.h"
#include "session/BossLifeGauge.h"
#include "session/GameManager.h"
#include "session/PauseMenu.h"
#include "session/PowerLevelGauge.h"

namespace game {

void registerSession(engine::Registry& registry) {
    registry.add<GameManager>("GameManager")
        .field("_stagePrefabs", &GameManager::_stagePrefabs)
        .field("_resultPanel", &GameManager::_resultPanel)
        .field("_bonusCountText", &GameManager::_bonusCountText)
        .field("_bonusScoreText", &GameManager::_bonusScoreText)
        .field("_gameOverPanel", &GameManager::_gameOverPanel)
        .field("_messagePanel", &GameManager::_messagePanel)
        .field("_areaText", &GameManager::_areaText)
        .field("_messageText", &GameManager::_messageText)
        .field("_playerRemainingImage", &GameManager::_playerRemainingImage)
        .field("_fadePanel", &GameManager::_fadePanel)
        .field("_scoreText", &GameManager::_scoreText)
        .field("_highScoreText", &GameManager::_highScoreText)
        .field("_practiceLabel", &GameManager::_practiceLabel)
        .method("Continue", &GameManager::Continue)
        .method("GameEnd", &GameManager::GameEnd);
    // Passes the function itself; it is not called at this point.
    registry.addContentCheck(CheckStageList);
    // Registered by name alone, with no fields or methods exposed.
    registry.add<AreaNumberText>("AreaNumberText");
    // The range given for the width starts at zero, unlike the boss gauge's full width below,
    // which starts at 1.
    registry.add<PowerLevelGauge>("PowerLevelGauge")
        .field("_pipWidth", &PowerLevelGauge::_pipWidth, engine::inRange(0, 1000));
    registry.add<BossLifeGauge>("BossLifeGauge")
        .field("_bar", &BossLifeGauge::_bar)
        .field("_fill", &BossLifeGauge::_fill)
        .field("_fullWidth", &BossLifeGauge::_fullWidth, engine::inRange(1, 4096));
    // The two methods are bound by name just as Continue and GameEnd are above.
    registry.add<PauseMenu>("PauseMenu")
        .field("_pausePanel", &PauseMenu::_pausePanel)
        .method("ClickResume", &PauseMenu::ClickResume)
        .method("ClickTitle", &PauseMenu::ClickTitle);
}

} // namespace game
