#pragma once

#include "bosses/BossController.h"
#include "sound/AudioManager.h"
#include "support/AirFixture.h"
#include "weapons/Cannon.h"

#include <set>
#include <string>

namespace bosses {

// A boss of the content under the sky area, the helicopter far below it so that aimed volleys
// are never held back by its nearness.
class BossFixture : public air::AirFixture {
  protected:
    BossFixture() {
        player().setPosition({0, -6, 0});
        scene().createObject("AudioManager").addComponent<game::AudioManager>();
    }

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
                                        std::initializer_list<const char*> paths) {
        std::set<std::string> found;
        for (const char* path : paths) {
            engine::GameObject* mount = boss.gameObject().find(path);
            auto* cannon = mount != nullptr ? mount->getComponent<game::Cannon>() : nullptr;
            if (cannon != nullptr && cannon->IsBurstShooting()) {
                found.insert(path);
            }
        }
        return found;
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
