#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// What the content says a whole game must show: each area's boss spawners, in the order the
// climbing camera meets them, with their boss types; and the air types its air waves name.
// Read from the stage maps themselves, so that it follows whatever the designers place.
struct ExpectedGame {
    std::vector<std::string> stages;
    std::vector<std::vector<std::string>> bossesByArea;
    std::set<std::string> airTypes;

    std::vector<std::string> bossesInOrder() const;
};

// The areas are the first eight of the game manager's stage list in the game scene.
ExpectedGame expectedGame(const std::filesystem::path& contentDir, int areas);
