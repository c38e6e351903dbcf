#include "support/AirFixture.h"
#include "waves/BossManager.h"
#include "waves/EnemyManager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(SKYROTOR_SOURCE_DIR "/" + path);
    EXPECT_TRUE(in) << path;
    return nlohmann::json::parse(in, nullptr, false);
}

// The field of that name on one of the template's behaviours, or nullptr.
const engine::FieldInfo* templateField(const std::string& templateName, const std::string& field) {
    const engine::Template* t = air::AirContent::get().content.findTemplate(templateName);
    if (t == nullptr) {
        return nullptr;
    }
    for (const engine::ComponentDescription& component : t->root.components) {
        if (auto it = component.type->fields.find(field); it != component.type->fields.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

// The Tiled project offers a designer each enum's members; the game reads the same fields with
// the registry's names. A member added, dropped or moved on one side only fails here.
TEST(EditorEnumsTest, EveryEnumOfTheTiledProjectIsTheGamesFieldMemberForMember) {
    const nlohmann::json project = readJson("content/stages/skyrotor.tiled-project");
    ASSERT_TRUE(project.contains("propertyTypes"));
    std::map<std::string, std::vector<std::string>> enums;
    for (const auto& type : project["propertyTypes"]) {
        if (type["type"] == "enum") {
            enums[type["name"]] = type["values"].get<std::vector<std::string>>();
        }
    }
    std::set<std::string> used;
    for (const auto& type : project["propertyTypes"]) {
        if (type["type"] != "class") {
            continue;
        }
        for (const auto& member : type["members"]) {
            if (!member.contains("propertyType")) {
                continue;
            }
            const std::string where =
                type["name"].get<std::string>() + "." + member["name"].get<std::string>();
            const engine::FieldInfo* field = templateField(type["name"], member["name"]);
            ASSERT_NE(field, nullptr) << where << " is no field of the template's behaviours";
            const std::string enumName = member["propertyType"];
            ASSERT_TRUE(enums.contains(enumName)) << where;
            EXPECT_EQ(field->enumNames, enums[enumName]) << where;
            used.insert(enumName);
        }
    }
    EXPECT_EQ(used.size(), enums.size()) << "an enum of the project that no class uses";
}

// The editor names air types and bosses from the waves' template lists, and the game indexes
// those lists by its enums: the two must agree name for name.
TEST(EditorEnumsTest, TheWaveTemplatesListATemplateForEveryTypeInValueOrder) {
    const auto list = [](const std::string& file, const std::string& field) {
        const nlohmann::json wave = readJson("content/templates/waves/" + file);
        for (const auto& component : wave["components"]) {
            if (component.contains(field)) {
                return component[field].get<std::vector<std::string>>();
            }
        }
        return std::vector<std::string>{};
    };
    EXPECT_EQ(list("AirWave.json", "_enemyPrefabs"), game::EnemyManager::EnemyTypeNames());
    EXPECT_EQ(list("BossWave.json", "_bossPrefabs"), game::BossManager::BossTypeNames());
}

} // namespace
