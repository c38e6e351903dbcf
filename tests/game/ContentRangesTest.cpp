/*
 * Puts one component with one field into a template, loads it through the content loader, and
 * checks that the value is accepted or refused with a single fault. The table holds component,
 * field, value and expected text, so a new range needs a new row and no new code. Both engine and
 * game behaviours are registered first, because the rows use components by their type names.
 */
#include "ContentFolder.h"
#include "engine/EngineBehaviours.h"
#include "engine/content/ContentLoader.h"
#include "game/GameBehaviours.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct RangeCase {
    // The three strings are pasted into the template as they stand. The value is raw JSON, so a
    // text value brings its own quotes and a list its brackets.
    const char* component;
    const char* field;
    const char* value;
    // Empty: the value is one the game means.
    std::string fault;
};

// The game's own classes refuse numbers that mean nothing to the game (and would overflow or
// stall it) with one line naming the file, the place, the field and the range.
TEST(ContentRanges, NumbersOutsideWhatTheGameMeansAreFaults) {
    // Some rows sit on a border: an enemy count of 0 is accepted, while an interval of 0 is
    // refused because its range starts above 0. In lists the fault also names the element, counted
    // from 0, so [1, -2] is refused at [1].
    const std::vector<RangeCase> cases{
        {"EnemyManager", "_enemyCount", "3", ""},
        {"EnemyManager", "_enemyCount", "0", ""},
        {"EnemyManager", "_enemyCount", "1000000000", "expected a number from 0 to 100"},
        {"EnemyManager", "_enemyCount", "2147483647", "expected a number from 0 to 100"},
        {"EnemyManager", "_interval", "0.5", ""},
        {"EnemyManager", "_interval", "0", "expected a number above 0, up to 60"},
        {"EnemyManager", "_interval", "-1", "expected a number above 0, up to 60"},
        {"Enemy1Controller", "_life", "-3", "expected a number from 0 to 100000"},
        {"Enemy1Controller", "_score", "2147483647", "expected a number from 0 to 10000000"},
        {"CircleCollider", "radius", "-0.5", "expected a number from 0 to 64"},
        {"CircleCollider", "radius", "1e30", "expected a number from 0 to 64"},
        {"CircleCollider", "layer", "\"Enemy\"", ""},
        {"CircleCollider", "layer", "\"Enemey\"", "unknown collider layer \"Enemey\" (known: "},
        {"CircleCollider", "ignores", "[\"Shot\", \"Nope\"]", "unknown collider layer \"Nope\""},
        {"BoxCollider", "size", "[1, -2]", "[1]: expected a number from 0 to 64"},
        {"Sprite", "color", "[1, 1, 2]", "[2]: expected a number from 0 to 1"},
        {"TileLayer", "width", "65536", "expected a number from 1 to 4096"},
        {"AudioChannel", "volume", "3", "expected a number from 0 to 1"},
    };
    engine::Registry registry;
    engine::registerEngineBehaviours(registry);
    game::registerGameBehaviours(registry);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + "." + c.field + " = " + c.value);
        ContentFolder folder;
        // The first row becomes {"name": "Unit", "components": [{"type": "EnemyManager",
        // "_enemyCount": 3}]}.
        folder.write("templates/Unit.json",
                     std::string(R"({"name": "Unit", "components": [{"type": ")") + c.component +
                         R"(", ")" + c.field + R"(": )" + c.value + "}]}");
        engine::Content content;
        const auto faults = engine::loadContent(folder.root(), registry, content);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
        const std::string prefix = std::string("templates/Unit.json: Unit: ") + c.component +
                                   ": field '" + c.field + "': ";
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the fault begins with file, object, component and field.
        EXPECT_EQ(faults[0].rfind(prefix, 0), 0u) << faults[0];
        // Matched anywhere in the line, so a row may give just part of the message, such as the
        // start of the list of known layers.
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

} // namespace
