/*
 * Works out from the content files what a whole game should contain, so that the expectations
 * follow the maps as they are edited. The stage list comes from the game scene; then each area's
 * Tiled map is read for its bosses, air types, vehicle lists, boats and ground targets. Where a
 * map object leaves a field out, the value of its wave template stands in, just as an instance
 * without an override would have it.
 */
#include "ExpectedGame.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Parses without exceptions: text that is not JSON comes back as a discarded value, which is
// neither object nor array. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value.
nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    return nlohmann::json::parse(in, nullptr, false);
}

// Tiled stores custom properties as an array of name and value pairs. The pointer leads into the
// given object and is good only as long as that lives; null means that the map does not set the
// property.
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

// Tiled has written an object's class under either key; "class" wins where it is present.
std::string className(const nlohmann::json& object) {
    return object.contains("class") ? object.value("class", "") : object.value("type", "");
}

// The first component of a template file's root that carries the field.
nlohmann::json templateField(const std::filesystem::path& file, const std::string& field) {
    const nlohmann::json object = readJson(file);
    for (const auto& component : object["components"]) {
        if (component.contains(field)) {
            return component[field];
        }
    }
    ADD_FAILURE() << file << " has no " << field;
    // A null value, on which the callers' get throws, so a missing field cannot pass for an empty
    // one.
    return {};
}

// A list field as a map gives it: comma-separated names (Tiled has no list properties).
std::vector<std::string> names(const std::string& list) {
    std::vector<std::string> found;
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        // Trims spaces around each name, so "A, B" gives "A" and "B". A part made of spaces alone
        // stays in the list as an empty name.
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        found.push_back(name);
    }
    return found;
}

std::vector<std::string> stageList(const std::filesystem::path& contentDir) {
    const nlohmann::json scene = readJson(contentDir / "scenes/GameScene.json");
    std::vector<std::string> stages;
    // A std::function, because the lambda has to call itself. It searches at any depth, so the
    // manager may sit anywhere in the scene.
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

ExpectedGame expectedGame(const std::filesystem::path& contentDir) {
    ExpectedGame expected;
    expected.stages = stageList(contentDir);
    EXPECT_GE(expected.stages.size(), 2u) << "the areas and the landing";
    const std::filesystem::path waves = contentDir / "templates/waves";
    const auto defaultAirType =
        templateField(waves / "AirWave.json", "_enemyType").get<std::string>();
    const auto defaultVehicles = templateField(waves / "GroundWave.json", "_groundEnemyPrefabs")
                                     .get<std::vector<std::string>>();
    for (int area = 0; area < expected.areas(); ++area) {
        const nlohmann::json map = readJson(
            contentDir / "stages" / (expected.stages[static_cast<std::size_t>(area)] + ".tmj"));
        // Tiled's y grows downwards: the camera meets the largest y first.
        std::vector<std::pair<double, std::string>> bosses;
        // Layers without objects, such as tile layers, fall back to an empty array below.
        for (const auto& layer : map["layers"]) {
            const bool targets = layer.value("name", "") == "Targets";
            for (const auto& object : layer.value("objects", nlohmann::json::array())) {
                const std::string kind = className(object);
                // Any object with this property counts as a boss, whatever its class; a BossWave
                // without it takes the template's type. The height is stored negated, so ascending
                // order puts y 900 before y 300.
                if (const nlohmann::json* boss = property(object, "_bossType")) {
                    bosses.emplace_back(-object.value("y", 0.0), boss->get<std::string>());
                } else if (kind == "BossWave") {
                    bosses.emplace_back(
                        -object.value("y", 0.0),
                        templateField(waves / "BossWave.json", "_bossType").get<std::string>());
                }
                // Separate from the boss check above, so an object that brings a boss can still be
                // counted here by its class.
                if (kind == "AirWave") {
                    const nlohmann::json* type = property(object, "_enemyType");
                    expected.airTypes.insert(type != nullptr ? type->get<std::string>()
                                                             : defaultAirType);
                } else if (kind == "GroundWave") {
                    const nlohmann::json* list = property(object, "_groundEnemyPrefabs");
                    expected.vehicleLists.push_back(
                        list != nullptr ? names(list->get<std::string>()) : defaultVehicles);
                } else if (kind == "BoatWave") {
                    expected.boats = true;
                } else if (targets) {
                    expected.targets.insert(kind);
                }
            }
        }
        // Pairs compare by height first, then by type name, so bosses at the same height come in
        // alphabetical order.
        std::stable_sort(bosses.begin(), bosses.end());
        // Added even for an area without bosses, so that the index stays the area's number.
        expected.bossesByArea.emplace_back();
        for (const auto& [y, type] : bosses) {
            expected.bossesByArea.back().push_back(type);
        }
    }
    return expected;
}
