#pragma once

#include "bosses/BossController.h"
#include "support/AirFixture.h"
#include "weapons/Cannon.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bosses {

// One projectile a gun mount fired: the frame (counted from the first run here), its heading,
// where its muzzle was, and where the mount was at the end of that frame.
struct Fired {
    int frame;
    float degree;
    engine::Vec3 muzzle;
    engine::Vec3 mount;
};

// A boss of the content under the sky area, the helicopter far below it so that aimed volleys
// are never held back by its nearness.
class BossFixture : public air::AirFixture {
  protected:
    BossFixture() { player().setPosition({0, -6, 0}); }

    game::BossController& bossAt(const std::string& name, engine::Vec3 at,
                                 const nlohmann::json& fields = {}) {
        const engine::Template& t = fields.empty() ? prefab(name) : templateWith(name, fields);
        return *scene().instantiate(t, at, 0, &skyArea()).getComponent<game::BossController>();
    }
    // A boss that has finished its descent at height y, one frame spent between the bands so
    // that nothing has fired yet.
    game::BossController& patrollingAt(const std::string& name, float y) {
        game::BossController& boss = bossAt(name, {0, 1.2f, 0});
        headless().frames(1);
        EXPECT_FALSE(boss.IsAppearing());
        moveTo(boss, y);
        return boss;
    }
    static void moveTo(game::BossController& boss, float y) {
        const engine::Vec3 p = boss.gameObject().localPosition();
        boss.gameObject().setLocalPosition({p.x, y, p.z});
    }
    // The gun mounts (by path) whose burst is running.
    static std::set<std::string> firing(const game::BossController& boss,
                                        const std::vector<std::string>& paths) {
        std::set<std::string> found;
        for (const std::string& path : paths) {
            engine::GameObject* mount = boss.gameObject().find(path);
            auto* cannon = mount != nullptr ? mount->getComponent<game::Cannon>() : nullptr;
            if (cannon != nullptr && cannon->IsBurstShooting()) {
                found.insert(path);
            }
        }
        return found;
    }
    // Removes turrets as if shot down, without their explosions.
    void shootDown(game::BossController& boss, const std::vector<std::string>& turrets) {
        for (const std::string& turret : turrets) {
            engine::GameObject* object = boss.gameObject().find(turret);
            ASSERT_NE(object, nullptr) << turret;
            scene().destroy(*object);
        }
        headless().frames(1);
    }
    // Runs frames with the boss held at height y, and tells which of the gun mounts (by path)
    // fired what: each projectile goes to the mount whose muzzle it left.
    std::map<std::string, std::vector<Fired>>
    heldAt(game::BossController& boss, float y, int frames, const std::vector<std::string>& paths) {
        std::map<std::string, std::vector<Fired>> byMount;
        const auto start = static_cast<int>(engine().clock().frame());
        std::size_t seen = count("fire");
        for (int frame = 0; frame < frames; ++frame) {
            moveTo(boss, y);
            headless().frames(1);
            const auto fired = events("fire");
            for (std::size_t i = seen; i < fired.size(); ++i) {
                const engine::Vec3 at{fired[i]["x"].get<float>(), fired[i]["y"].get<float>(), 0};
                std::string owner;
                engine::Vec3 mountAt;
                float nearest = 0.3f;
                for (const std::string& path : paths) {
                    const engine::GameObject* mount = boss.gameObject().find(path);
                    for (std::size_t m = 0; mount != nullptr && m < mount->childCount(); ++m) {
                        const engine::Vec3 muzzle = mount->child(m).position();
                        const float d = std::hypot(muzzle.x - at.x, muzzle.y - at.y);
                        if (d < nearest) {
                            nearest = d;
                            owner = path;
                            mountAt = mount->position();
                        }
                    }
                }
                EXPECT_FALSE(owner.empty())
                    << "a projectile from no gun mount at " << at.x << ", " << at.y;
                byMount[owner].push_back({fired[i]["frame"].get<int>() - start,
                                          fired[i]["degree"].get<float>(), at, mountAt});
            }
            seen = fired.size();
        }
        return byMount;
    }
    // As many shots as given, all touching the boss from the next contact step on.
    void shoot(game::BossController& boss, int shots) {
        for (int i = 0; i < shots; ++i) {
            shotAt(boss.gameObject().position());
        }
    }
    int shotsFlying() { return static_cast<int>(scene().findWithTag("Shot").size()); }
};

} // namespace bosses
