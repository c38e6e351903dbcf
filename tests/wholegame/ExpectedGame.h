#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// What the content says a whole game must show, read from the game scene's stage list, the
// stage maps and the wave templates, so that it follows whatever the designers place.
struct ExpectedGame {
    // The game scene's stages: the areas, then the landing after the last.
    std::vector<std::string> stages;
    // Per area, its boss spawners' types in the order the climbing camera meets them.
    std::vector<std::vector<std::string>> bossesByArea;
    std::set<std::string> airTypes;
    // The vehicle lists the ground waves draw from (a wave's own, or the template's).
    std::vector<std::vector<std::string>> vehicleLists;
    bool boats = false;
    // The templates of the standing turrets and the destroyable objects.
    std::set<std::string> targets;

    int areas() const { return static_cast<int>(stages.size()) - 1; }
    std::vector<std::string> bossesInOrder() const;
};

ExpectedGame expectedGame(const std::filesystem::path& contentDir);
