// Nothing the game draws may hide an enemy projectile: not the player's volley, however thick,
// not a blast, not the points of a kill. The content's sprite orders are checked here.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each JSON file below the folder by its name without the extension, which is how content
// names a template.
std::map<std::string, json> jsonFilesUnder(const fs::path& folder) {
    std::map<std::string, json> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            files[entry.path().stem().string()] = json::parse(in);
        }
    }
    return files;
}

// Every name the field gives anywhere below node, one or a list.
void collectField(const json& node, const std::string& field, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == field && value.is_string()) {
                out.insert(value.get<std::string>());
            } else if (key == field && value.is_array()) {
                for (const json& name : value) {
                    out.insert(name.get<std::string>());
                }
            }
            collectField(value, field, out);
        }
    } else if (node.is_array()) {
        for (const json& value : node) {
            collectField(value, field, out);
        }
    }
}

class ContentOrders {
  public:
    ContentOrders() {
        const fs::path content = fs::path(SKYROTOR_SOURCE_DIR) / "content";
        templates_ = jsonFilesUnder(content / "templates");
        scenes_ = jsonFilesUnder(content / "scenes");
    }

    std::set<std::string> named(const std::string& field) const {
        std::set<std::string> names;
        for (const auto& [name, t] : templates_) {
            collectField(t, field, names);
        }
        for (const auto& [name, scene] : scenes_) {
            collectField(scene, field, names);
        }
        return names;
    }
    // The sprite orders an object draws at, copies of templates included.
    void ordersOf(const json& object, std::vector<int>& out) const {
        if (object.contains("template")) {
            ordersOf(templates_.at(object["template"].get<std::string>()), out);
        }
        for (const json& c : object.value("components", json::array())) {
            if (c["type"] == "Sprite") {
                out.push_back(c.value("order", 0));
            }
        }
        for (const json& child : object.value("children", json::array())) {
            ordersOf(child, out);
        }
    }
    const std::map<std::string, json>& templates() const { return templates_; }
    const std::map<std::string, json>& scenes() const { return scenes_; }

  private:
    std::map<std::string, json> templates_;
    std::map<std::string, json> scenes_;
};

TEST(DrawOrderTest, EnemyProjectilesDrawOverEverythingElse) {
    const ContentOrders content;
    const std::set<std::string> projectiles = content.named("_bulletPrefab");
    ASSERT_FALSE(projectiles.empty());
    int lowestProjectile = INT32_MAX;
    for (const std::string& name : projectiles) {
        std::vector<int> orders;
        content.ordersOf(content.templates().at(name), orders);
        ASSERT_FALSE(orders.empty()) << name;
        // A missile's shadow lies on the ground; its body is what must show.
        lowestProjectile =
            std::min(lowestProjectile, *std::max_element(orders.begin(), orders.end()));
    }
    const auto check = [&](const json& object, const std::string& where) {
        std::vector<int> orders;
        content.ordersOf(object, orders);
        for (int order : orders) {
            EXPECT_LT(order, lowestProjectile) << where;
        }
    };
    for (const auto& [name, t] : content.templates()) {
        if (!projectiles.contains(name)) {
            check(t, "template " + name);
        }
    }
    for (const auto& [sceneName, scene] : content.scenes()) {
        for (const json& object : scene["objects"]) {
            check(object, sceneName + ": " + object.value("name", object.value("template", "?")));
        }
    }
    // The test sees what it must: the volleys, the blasts and the points are among what it read.
    for (const char* field :
         {"_shotPrefabs", "_explosionPrefab", "_bigExplosionPrefab", "_pointsPrefab"}) {
        EXPECT_FALSE(content.named(field).empty()) << field;
    }
}

// The blasts grow to the size of what blew up, a boss's last one to the width of the view: the
// helicopter must stay in sight through them, its shadow on the ground apart.
TEST(DrawOrderTest, TheHelicopterDrawsOverEveryBlast) {
    const ContentOrders content;
    const json* player = nullptr;
    for (const json& object : content.scenes().at("GameScene")["objects"]) {
        if (!object.contains("children")) {
            continue;
        }
        for (const json& child : object["children"]) {
            if (child.value("name", "") == "Player") {
                player = &child;
            }
        }
    }
    ASSERT_NE(player, nullptr);
    std::vector<int> helicopter;
    for (const json& part : (*player)["children"]) {
        if (part.value("name", "") != "Shadow") {
            content.ordersOf(part, helicopter);
        }
    }
    ASSERT_FALSE(helicopter.empty());
    const int lowestPart = *std::min_element(helicopter.begin(), helicopter.end());
    std::set<std::string> blasts = content.named("_explosionPrefab");
    blasts.merge(content.named("_bigExplosionPrefab"));
    ASSERT_TRUE(blasts.contains("BossExplosionLarge"));
    for (const std::string& name : blasts) {
        std::vector<int> orders;
        content.ordersOf(content.templates().at(name), orders);
        for (int order : orders) {
            EXPECT_LT(order, lowestPart) << name;
        }
    }
}

} // namespace
