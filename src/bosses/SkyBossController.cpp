/*
 * Gathers the sprites that flash on a hit when the boss is created, and at the killing hit plays a
 * timed fall that hands over to the explosion.
 */
#include "bosses/SkyBossController.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <vector>

namespace game {

void SkyBossController::onCreated() {
    BossController::onCreated();
    _shadowTransform = gameObject().find("Shadow");
    std::vector<engine::Sprite*> sprites;
    if (engine::GameObject* body = Body()) {
        sprites.push_back(body->getComponent<engine::Sprite>());
    }
    if (engine::GameObject* rotors = gameObject().find("Body/Rotors")) {
        for (std::size_t i = 0; i < rotors->childCount(); ++i) {
            sprites.push_back(rotors->child(i).getComponent<engine::Sprite>());
        }
    }
    Flash().SetSprites(sprites);
}

void SkyBossController::Killed() {
    // Removed before the fall starts, so that the sinking boss takes no contacts through it while
    // the sequence runs.
    if (auto* collider = gameObject().getComponent<engine::CircleCollider>()) {
        scene().destroy(*collider);
    }
    startSequence(FallCoroutine());
}

engine::Sequence SkyBossController::FallCoroutine() {
    // Over ten steps of 0.1 seconds the body's scale drops by 0.2, say from 1 to 0.8, while the
    // shadow's grows by 0.5 and the shadow slides by (-1, 1.5).
    for (int i = 0; i < FallSteps; ++i) {
        // Fetched anew in each step, as the object may go during the wait.
        if (engine::GameObject* body = Body()) {
            const engine::Vec3 s = body->localScale();
            body->setLocalScale({s.x - BodyShrinkStep, s.y - BodyShrinkStep, 1});
        }
        if (engine::GameObject* shadow = _shadowTransform.get()) {
            const engine::Vec3 s = shadow->localScale();
            shadow->setLocalScale({s.x + ShadowGrowStep, s.y + ShadowGrowStep, 1});
            const engine::Vec3 p = shadow->localPosition();
            shadow->setLocalPosition({p.x + ShadowSlideX, p.y + ShadowSlideY, 0});
        }
        co_await engine::WaitSeconds{FallStepSeconds};
    }
    startSequence(ExplosionCoroutine(ExplosionRadius));
}

} // namespace game
