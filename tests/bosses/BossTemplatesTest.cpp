/*
 * Spawns one boss per parameter row, shoots the cannon at each listed mount path directly, and
 * checks in the "fire" event log that the right projectile left. The paths are looked up from the
 * boss's own game object, so a child's path carries its parent's name, as in
 * "BackCannonBodyLeft/Cannon". The boss's own firing logic is not waited for: the test calls Shoot
 * itself.
 */
#include "BossFixture.h"

#include <ostream>
#include <vector>

namespace {

// Each boss template with the gun mounts its class fires, the missile mount among them.
struct Mounts {
    const char* boss;
    std::vector<const char*> paths;
    // Null when none of the boss's mounts fires missiles. Otherwise it must be spelt exactly like
    // an entry of paths, because the test compares the two as text.
    const char* missilePath;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Mounts.
void PrintTo(const Mounts& c, std::ostream* os) {
    *os << c.boss;
}

class BossTemplatesTest : public bosses::BossFixture, public testing::WithParamInterface<Mounts> {};

// A mount missing from a template would leave its boss silent without a word.
TEST_P(BossTemplatesTest, CarryEveryGunMountTheirClassFires) {
    const Mounts& c = GetParam();
    auto& boss = bossAt(c.boss, {0, 3, 0});
    for (const char* path : c.paths) {
        SCOPED_TRACE(path);
        engine::GameObject* mount = boss.gameObject().find(path);
        // The assertions end the test for this boss at the first broken mount, before a null
        // pointer is used.
        ASSERT_NE(mount, nullptr);
        auto* cannon = mount->getComponent<game::Cannon>();
        ASSERT_NE(cannon, nullptr);
        ASSERT_GE(mount->childCount(), 1u) << "a muzzle to fire from";
        // The log still holds the shots of the mounts before this one: at Boss1's fourth path it
        // has at least three entries. Only growth proves that this mount fired.
        const std::size_t before = count("fire");
        cannon->Shoot(270);
        const auto fired = events("fire");
        ASSERT_GT(fired.size(), before);
        // The null check comes first because comparing a std::string with a null pointer is
        // undefined.
        const bool missile = c.missilePath != nullptr && std::string(path) == c.missilePath;
        EXPECT_EQ(fired.back()["projectile"], missile ? "Missile" : "Bullet");
    }
}

const std::vector<const char*> SixTurrets{"BackCannonBodyLeft/Cannon",
                                          "BackCannonBodyRight/Cannon",
                                          "MiddleCannonBodyLeft/Cannon",
                                          "MiddleCannonBodyRight/Cannon",
                                          "FrontCannonBodyLeft/Cannon",
                                          "FrontCannonBodyRight/Cannon",
                                          "FrontCannon"};
const std::vector<const char*> FourTurrets{
    "BackCannonBodyLeft/Cannon", "BackCannonBodyRight/Cannon", "FrontCannonBodyLeft/Cannon",
    "FrontCannonBodyRight/Cannon", "FrontCannon"};

// Takes the list by value, so SixTurrets stays at seven paths for GroundBoss3 while GroundBoss2
// gets eight.
std::vector<const char*> with(std::vector<const char*> paths, const char* more) {
    paths.push_back(more);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(
    Content, BossTemplatesTest,
    testing::Values(Mounts{"Boss1",
                           {"BackCannon", "MiddleCannon", "FrontCannon", "MissileCannon"},
                           "MissileCannon"},
                    Mounts{"Boss2", {"FrontCannon", "MissileCannon"}, "MissileCannon"},
                    Mounts{"Boss3", {"FrontCannon", "BackCannon"}, nullptr},
                    Mounts{"Boss4", {"FrontCannon"}, nullptr},
                    Mounts{"GroundBoss1", FourTurrets, nullptr},
                    Mounts{"GroundBoss2", with(SixTurrets, "MissileCannon"), "MissileCannon"},
                    Mounts{"GroundBoss3", SixTurrets, nullptr},
                    Mounts{"GroundBoss4", FourTurrets, nullptr}));

} // namespace
