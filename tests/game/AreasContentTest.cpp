/*
 * Writes a small content folder for each row of a table, loads it with the engine's and the game's
 * behaviours registered, and checks the area count and the faults reported. The stage list goes
 * into the game scene and the buttons into the title scene, so the rule under test spans two
 * files. One registry serves every row, while folder and content are made anew, so no row sees
 * another's files.
 */
#include "ContentFolder.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"
#include "session/Areas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A list of n names "<prefix>1" ... as JSON.
std::string names(const std::string& prefix, int n) {
    std::string list;
    for (int i = 1; i <= n; ++i) {
        // The comma goes before every name but the first: names("Stage", 2) gives ["Stage1",
        // "Stage2"], and n = 0 gives an empty list.
        list += (i > 1 ? ", \"" : "\"") + prefix + std::to_string(i) + "\"";
    }
    return "[" + list + "]";
}

// The game's areas come from the game scene's stage list, every area and then the landing;
// the title's practice panel must offer a button for each of them, no more and no fewer.
TEST(AreasContent, TheStageListCountsTheAreasAndThePracticePanelMatchesIt) {
    struct Case {
        int stages;
        int buttons;
        int areas;
        // Empty: content that loads.
        std::string fault;
    };
    // The landing takes one stage, so 9 stages make 8 areas. In the last row one stage leaves 0
    // areas, and its single button must not raise a second fault.
    const std::vector<Case> cases{
        {9, 8, 8, ""},
        {4, 3, 3, ""},
        {2, 1, 1, ""},
        {9, 7, 8,
         "scenes/TitleScene.json: Canvas/Practice: PracticePanel: field '_areaButtons': 7 "
         "buttons for the stage list's 8 areas"},
        {4, 4, 3, "4 buttons for the stage list's 3 areas"},
        {1, 1, 0,
         "scenes/GameScene.json: Session: GameManager: field '_stagePrefabs': 1 stages; the list "
         "holds every area and then the landing"},
    };
    engine::Registry registry;
    engine::registerEngineBehaviours(registry);
    game::registerGameBehaviours(registry);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stages) + " stages, " + std::to_string(c.buttons) +
                     " buttons");
        ContentFolder folder;
        for (int i = 1; i <= c.stages; ++i) {
            folder.write("templates/Stage" + std::to_string(i) + ".json",
                         R"({"name": "Stage)" + std::to_string(i) + R"("})");
        }
        folder.write("scenes/GameScene.json",
                     R"({"objects": [{"name": "Session", "components": [{"type": "GameManager",
                         "_stagePrefabs": )" +
                         names("Stage", c.stages) + "}]}]}");
        std::string buttons;
        for (int i = 1; i <= c.buttons; ++i) {
            // Builds the child objects that the panel's paths name: i = 1 gives {"name": "Area1"},
            // reached as Canvas/Practice/Area1.
            buttons +=
                (i > 1 ? ", " : "") + std::string(R"({"name": "Area)") + std::to_string(i) + "\"}";
        }
        folder.write("scenes/TitleScene.json",
                     R"({"objects": [{"name": "Canvas", "children": [{"name": "Practice",
                         "components": [{"type": "PracticePanel", "_areaButtons": )" +
                         names("Canvas/Practice/Area", c.buttons) + R"(}], "children": [)" +
                         buttons + "]}]}]}");
        engine::Content content;
        const auto faults = engine::loadContent(folder.root(), registry, content);
        // Checked on faulty rows too: a wrong button count must leave the number of areas as the
        // stage list has it.
        EXPECT_EQ(game::AreaCount(content), c.areas);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
        } else {
            // Stops the test here if the count is wrong, since the next line reads faults[0].
            ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        }
    }
}

} // namespace
