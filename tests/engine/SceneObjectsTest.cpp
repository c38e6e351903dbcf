/*
 * Checks scene objects in a headless engine: component lookup by class, world transforms and
 * activity in a changing tree, and the start of contacts between moving circles. The last two make
 * random changes and compare the engine after each step with a plain calculation done from
 * scratch. Component removal and contacts take effect only when headless.frames runs, so those
 * tests step a frame before looking at the result.
 */
#include "engine/Collider.h"
#include "engine/headless/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class Base : public Behaviour {};
class Derived : public Base {};
class Other : public Behaviour {};

// Records each contact as an ordered pair of names, its own object first. Two touching bodies that
// both carry a Toucher are therefore expected as two entries, one each way.
class Toucher : public Behaviour {
  public:
    // Not owned. It must be set before a contact can arrive, since onContact uses it without a
    // check.
    std::set<std::pair<std::string, std::string>>* begun = nullptr;
    void onContact(GameObject& other) override {
        begun->insert({gameObject().name(), other.name()});
    }
};

struct SceneObjects : ::testing::Test {
    // The order of these members matters: the engine is built from content and registry, and scene
    // refers into the engine. Members are destroyed in reverse, so the engine goes before the two
    // it was given.
    Content content;
    Registry registry;
    HeadlessEngine headless{content, registry};
    Scene& scene = headless->startEmptyScene("Test");
};

} // namespace

TEST_F(SceneObjects, ComponentsAreFoundByTheirClassOrAnyOfItsBases) {
    GameObject& a = scene.createObject("A");
    Other& other = a.addComponent<Other>();
    Derived& derived = a.addComponent<Derived>();
    GameObject& b = scene.createObject("B");
    Base& base = b.addComponent<Base>();

    EXPECT_EQ(a.getComponent<Base>(), &derived);
    EXPECT_EQ(a.getComponent<Derived>(), &derived);
    EXPECT_EQ(a.getComponent<Other>(), &other);
    // Both components are Behaviours; the one added first is returned.
    EXPECT_EQ(a.getComponent<Behaviour>(), &other);
    EXPECT_EQ(b.getComponent<Base>(), &base);
    EXPECT_EQ(b.getComponent<Derived>(), nullptr);
    EXPECT_EQ(b.getComponent<Other>(), nullptr);
    EXPECT_EQ(a.getComponents<Base>(), (std::vector<Base*>{&derived}));

    // One waiting for removal is no longer found.
    scene.destroy(derived);
    // destroy only marks the component: lookup still returns it until the next frame has run.
    EXPECT_EQ(a.getComponent<Base>(), &derived);
    headless.frames(1);
    EXPECT_EQ(a.getComponent<Base>(), nullptr);
}

namespace {

// The world values as they are defined, worked out afresh from the local ones.
Vec3 worldPosition(const GameObject& o) {
    Vec3 p = o.localPosition();
    for (const GameObject* a = o.parent(); a != nullptr; a = a->parent()) {
        p = rotateZ(scaled(p, a->localScale()), a->localRotation()) + a->localPosition();
    }
    return p;
}

// Adds from the root downwards and doesn't wrap the sum. The test compares floats exactly, so
// adding in another order could round differently and fail.
float worldRotation(const GameObject& o) {
    return o.parent() != nullptr ? worldRotation(*o.parent()) + o.localRotation()
                                 : o.localRotation();
}

Vec3 worldScale(const GameObject& o) {
    return o.parent() != nullptr ? scaled(worldScale(*o.parent()), o.localScale()) : o.localScale();
}

// An object counts as active only if it and all its ancestors are switched on.
bool activeUpTheTree(const GameObject& o) {
    return o.activeSelf() && (o.parent() == nullptr || activeUpTheTree(*o.parent()));
}

} // namespace

// Kept world values and activity must follow every change of an object and of its ancestors:
// a tree is moved, turned, scaled, switched off and on and re-parented at random levels, and
// every object's world values, axes and activity are compared with ones worked out afresh
// after each change.
TEST_F(SceneObjects, WorldValuesFollowEveryChangeOfTheObjectAndItsAncestors) {
    std::vector<GameObject*> objects;
    objects.push_back(&scene.createObject("0"));
    // Builds a binary tree: 0 is the parent of 1 and 2, 1 of 3 and 4, and the deepest chain is 11,
    // 5, 2, 0. A change near the root has to reach several levels.
    for (int i = 1; i < 12; ++i) {
        objects.push_back(&scene.createObject(std::to_string(i), objects[(i - 1) / 2]));
    }
    // The fixed seed makes a failing step come back when the same build is run again.
    std::mt19937 random(7);
    const auto number = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    for (int step = 0; step < 600; ++step) {
        GameObject& o = *objects[random() % objects.size()];
        switch (random() % 8) {
        case 0:
            o.setLocalPosition({number(-5, 5), number(-5, 5), 0});
            break;
        case 1:
            o.setLocalRotation(random() % 4 == 0 ? 0 : number(-180, 180));
            break;
        case 2:
            o.setLocalScale({number(0.5f, 2), number(0.5f, 2), 1});
            break;
        case 3:
            o.setPosition({number(-9, 9), number(-9, 9), 0});
            break;
        case 4:
            o.setRotation(number(-90, 90));
            break;
        case 5:
            o.translate({number(-1, 1), number(-1, 1), 0},
                        random() % 2 == 0 ? Space::Self : Space::World);
            break;
        case 6:
            o.setActive(random() % 3 != 0);
            break;
        default: {
            // The chosen parent can be the object itself or one of its descendants. setParent must
            // not let that close a loop, because the helpers above stop only at a null parent. One
            // time in five the object is asked to become a root instead.
            GameObject& parent = *objects[random() % objects.size()];
            o.setParent(random() % 5 == 0 ? nullptr : &parent, random() % 2 == 0);
        }
        }
        // All objects are checked, not just the changed one, since its descendants' values change
        // with it. ASSERT stops at the first mismatch, and the trace adds the step number.
        for (const GameObject* each : objects) {
            SCOPED_TRACE(step);
            ASSERT_EQ(each->position(), worldPosition(*each)) << each->name();
            ASSERT_EQ(each->rotation(), worldRotation(*each)) << each->name();
            ASSERT_EQ(each->lossyScale(), worldScale(*each)) << each->name();
            ASSERT_EQ(each->up(), rotateZ({0, 1, 0}, worldRotation(*each))) << each->name();
            ASSERT_EQ(each->activeInHierarchy(), activeUpTheTree(*each)) << each->name();
        }
    }
}

// Last frame's x order is where each frame's sort starts: bodies jumping about, coming and
// going, must still begin exactly the contacts that checking every pair finds.
TEST_F(SceneObjects, ContactsBeginAsCheckingEveryPairFindsWhereverTheBodiesJump) {
    std::set<std::pair<std::string, std::string>> begun;
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 60; ++i) {
        GameObject& o = scene.createObject(std::to_string(i));
        // With this radius two bodies touch when their centres are at most 0.8 apart, the distance
        // used in the pair check below.
        o.addComponent<CircleCollider>().radius = 0.4f;
        o.addComponent<Toucher>().begun = &begun;
        bodies.push_back(&o);
    }
    std::mt19937 random(11);
    const auto number = [&random](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    // The ordered pairs that touched in the previous frame; a contact begins only if its pair
    // isn't in here.
    std::set<std::pair<std::string, std::string>> overlapping;
    for (int frame = 0; frame < 120; ++frame) {
        // Most drift a little; some jump across the field, a few go out and come back.
        for (GameObject* o : bodies) {
            // One move in ten may cover up to 20 units in x, enough to upset the sorted order; the
            // others stay within 0.3.
            const float reach = random() % 10 == 0 ? 20.0f : 0.3f;
            o->translate({number(-reach, reach), number(-0.3f, 0.3f), 0}, Space::World);
            // Switched-off bodies go on being moved, so they can come back far from where they
            // left.
            if (random() % 30 == 0) {
                o->setActive(!o->activeSelf());
            }
            // Brings strays back to the middle, keeping their y, so that the bodies stay close
            // enough to meet.
            if (std::abs(o->position().x) > 12) {
                o->setPosition({0, o->position().y, 0});
            }
        }
        // Emptied before the frame so that it holds only the contacts begun in this one.
        begun.clear();
        headless.frames(1);
        std::set<std::pair<std::string, std::string>> now;
        std::set<std::pair<std::string, std::string>> expected;
        for (GameObject* a : bodies) {
            for (GameObject* b : bodies) {
                const Vec3 d = a->position() - b->position();
                // Visits each pair in both orders, matching what the two Touchers record, and
                // compares squared distances. A pair touching in frames 5 and 6 is expected in 5
                // only; if one body is off in 6 and they touch again in 7, it is expected once
                // more.
                if (a != b && a->activeSelf() && b->activeSelf() &&
                    d.x * d.x + d.y * d.y <= 0.8f * 0.8f) {
                    now.insert({a->name(), b->name()});
                    if (!overlapping.contains({a->name(), b->name()})) {
                        expected.insert({a->name(), b->name()});
                    }
                }
            }
        }
        // Replaced only after expected has been worked out against the previous frame's pairs.
        // Pairs that parted or lost an active body drop out here, so they can begin again later.
        overlapping = now;
        ASSERT_EQ(begun, expected) << "frame " << frame;
    }
}
