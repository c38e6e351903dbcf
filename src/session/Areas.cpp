/*
 * Reads the stage list from the game scene's template, so the number of areas is known without a
 * GameManager object, as the records panel needs on the title screen.
 */
#include "session/Areas.h"

#include "engine/Content.h"
#include "engine/ListFields.h"

namespace game {

namespace {

constexpr const char* GameSceneName = "GameScene";

std::vector<engine::ListField> stageLists(const engine::Template& scene) {
    return engine::listFields(scene, "GameManager", "_stagePrefabs");
}

} // namespace

int AreaCount(const engine::Content& content) {
    const engine::Template* scene = content.findScene(GameSceneName);
    if (scene == nullptr) {
        return 0;
    }
    const auto lists = stageLists(*scene);
    // The last entry is the landing, so a list of 6 stages gives 5 areas. The test for size 0
    // keeps an empty list from giving -1.
    return lists.empty() || lists.front().size == 0 ? 0 : static_cast<int>(lists.front().size) - 1;
}

void CheckStageList(const engine::Content& content, std::vector<std::string>& faults) {
    const engine::Template* scene = content.findScene(GameSceneName);
    if (scene == nullptr) {
        return;
    }
    const auto lists = stageLists(*scene);
    // This has to come before front(), which must not be called on an empty vector. The shortest
    // list that then passes has 2 entries, one area and the landing.
    if (lists.size() != 1) {
        faults.push_back(scene->file + ": " + std::to_string(lists.size()) +
                         " GameManagers; the game flies the stage list of exactly one");
        return;
    }
    if (lists.front().size < 2) {
        faults.push_back(
            scene->file + ": " + lists.front().objectPath +
            ": GameManager: field '_stagePrefabs': " + std::to_string(lists.front().size) +
            " stages; the list holds every area and then the landing");
    }
}

} // namespace game
