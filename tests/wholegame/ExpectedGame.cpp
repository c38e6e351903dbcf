#include "ExpectedGame.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* property(const nlohmann::json& object, const std::string& name) {
    if (!object.contains("properties")) {
        return nullptr;
    }
    for (const auto& p : object["properties"]) {
        if (p.value("name", "") == name) {
            return &p["value"];
        }
    }
    return nullptr;
}

std::string className(const nlohmann::json& object) {
    return object.contains("class") ? object.value("class", "") : object.value("type", "");
}

std::vector<std::string> stageList(const std::filesystem::path& contentDir) {
    const nlohmann::json scene = readJson(contentDir / "scenes/GameScene.json");
    std::vector<std::string> stages;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", "") == "GameManager" && node.contains("_stagePrefabs")) {
                stages = node["_stagePrefabs"].get<std::vector<std::string>>();
            }
            for (const auto& [key, value] : node.items()) {
                walk(value);
            }
        } else if (node.is_array()) {
            for (const auto& item : node) {
                walk(item);
            }
        }
    };
    walk(scene);
    return stages;
}

} // namespace

std::vector<std::string> ExpectedGame::bossesInOrder() const {
    std::vector<std::string> all;
    for (const auto& area : bossesByArea) {
        all.insert(all.end(), area.begin(), area.end());
    }
    return all;
}

ExpectedGame expectedGame(const std::filesystem::path& contentDir, int areas) {
    ExpectedGame expected;
    expected.stages = stageList(contentDir);
    EXPECT_GE(expected.stages.size(), static_cast<std::size_t>(areas));
    const nlohmann::json airWave = readJson(contentDir / "templates/waves/AirWave.json");
    const std::string defaultAirType = airWave["components"][0].value("_enemyType", "");
    for (int area = 0; area < areas && area < static_cast<int>(expected.stages.size()); ++area) {
        const nlohmann::json map =
            readJson(contentDir / "stages" / (expected.stages[area] + ".tmj"));
        // Tiled's y grows downwards: the camera meets the largest y first.
        std::vector<std::pair<double, std::string>> bosses;
        for (const auto& layer : map["layers"]) {
            for (const auto& object : layer.value("objects", nlohmann::json::array())) {
                if (const nlohmann::json* boss = property(object, "_bossType")) {
                    bosses.emplace_back(-object.value("y", 0.0), boss->get<std::string>());
                }
                if (className(object) == "AirWave") {
                    const nlohmann::json* type = property(object, "_enemyType");
                    expected.airTypes.insert(type != nullptr ? type->get<std::string>()
                                                             : defaultAirType);
                }
            }
        }
        std::stable_sort(bosses.begin(), bosses.end());
        expected.bossesByArea.emplace_back();
        for (const auto& [y, type] : bosses) {
            expected.bossesByArea.back().push_back(type);
        }
    }
    return expected;
}
