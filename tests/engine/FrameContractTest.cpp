/*
 * Pins down the order in which a frame runs its phases and what a behaviour may rely on in each.
 * Small behaviours write what happens to them into a shared journal or into fields of their own,
 * while the tests change the scene between frames and compare the result. Creation happens inside
 * the call that adds a component; starts, updates, sequences, contacts and removals wait for
 * headless.frames().
 */
#include "engine/Collider.h"
#include "engine/headless/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by Probe and PhaseLogger. Being global, it outlives them, so what onDestroyed writes can
// be read after the object has gone; SetUp empties it so that one test's entries don't reach the
// next.
std::vector<std::string> journal;

// onCreated runs inside addComponent, so a label set on the returned component comes too late for
// the created entry, which still reads "probe.created". Only a template's fields are in place
// before it.
class Probe : public Behaviour {
  public:
    std::string label = "probe";
    void onCreated() override { journal.push_back(label + ".created"); }
    void onStart() override { journal.push_back(label + ".start"); }
    void onUpdate() override { journal.push_back(label + ".update"); }
    void onDestroyed() override { journal.push_back(label + ".destroyed"); }
};

// reached tells how far Run has got: 1 up to the wait, 2 after it. Set seconds before
// startSequence, since Run reads it inside that call.
class Waiter : public Behaviour {
  public:
    float seconds = 0;
    int reached = 0;
    std::uint64_t resumedFrame = 0;
    Sequence Run() {
        reached = 1;
        co_await WaitSeconds{seconds};
        reached = 2;
        resumedFrame = engine().clock().frame();
    }
};

// Keeps names rather than references, so an entry stays readable once the other object has been
// removed.
class Toucher : public Behaviour {
  public:
    std::vector<std::string> touched;
    void onContact(GameObject& other) override { touched.push_back(other.name()); }
};

// Members are built in this order, so content and registry exist before the engine that is given
// them. The registry starts empty: a type needs adding only when a template refers to it, not for
// addComponent.
struct FrameContract : ::testing::Test {
    Content content;
    Registry registry;
    HeadlessEngine headless{content, registry};
    Scene& scene = headless->startEmptyScene("Test");

    void SetUp() override { journal.clear(); }
};

} // namespace

TEST_F(FrameContract, CreatedInsideTheCallAndStartBeforeFirstUpdate) {
    GameObject& o = scene.createObject("O");
    o.addComponent<Probe>();
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.created"}));
    headless.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.created", "probe.start", "probe.update",
                                                 "probe.update"}));
}

TEST_F(FrameContract, InstantiateSetsFieldsBeforeCreated) {
    registry.add<Probe>("Probe").field("label", &Probe::label);
    Template t;
    t.name = "T";
    t.root.name = "Root";
    ComponentDescription desc;
    desc.type = registry.find("Probe");
    // A field applier written by hand. The cast holds because this description's type is Probe, so
    // the applier must not be used with another type.
    desc.fields.push_back([](Behaviour& b, const InstantiateContext&) {
        static_cast<Probe&>(b).label = "fromContent";
    });
    t.root.components.push_back(desc);
    ObjectDescription child;
    child.name = "Child";
    t.root.children.push_back(child);
    GameObject& o = scene.instantiate(t, Vec3{1, 2, 0}, 90);
    EXPECT_EQ(journal, (std::vector<std::string>{"fromContent.created"}));
    EXPECT_EQ(o.position(), (Vec3{1, 2, 0}));
    EXPECT_NE(o.find("Child"), nullptr);
}

TEST_F(FrameContract, SequenceRunsToFirstWaitInsideTheCall) {
    auto& w = scene.createObject("W").addComponent<Waiter>();
    w.seconds = 0;
    w.startSequence(w.Run());
    EXPECT_EQ(w.reached, 1);
    const auto startFrame = headless->clock().frame();
    headless.frames(1);
    EXPECT_EQ(w.reached, 2) << "a 0-second wait ends in the next frame";
    EXPECT_EQ(w.resumedFrame, startFrame + 1);
}

TEST_F(FrameContract, WaitsCountScaledTimeAndTimeScaleZeroFreezesThem) {
    auto& w = scene.createObject("W").addComponent<Waiter>();
    w.seconds = 0.5f;
    w.startSequence(w.Run());
    // 29 steps come to 29/60 = 0.483 s, just short of the half second. The 600 frozen ones add
    // nothing, so a single step more completes the wait.
    headless.frames(29);
    EXPECT_EQ(w.reached, 1);
    headless->clock().setTimeScale(0);
    headless.frames(600);
    EXPECT_EQ(w.reached, 1);
    headless->clock().setTimeScale(1);
    headless.frames(1);
    EXPECT_EQ(w.reached, 2) << "30 frames of 1/60 s make the half second";
}

TEST_F(FrameContract, DestructionTakesEffectAtTheEndOfTheFrame) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = scene.createObject("Child", &parent);
    child.addComponent<Probe>().label = "child";
    // A Ref turns false once its object is removed, so it can be tested after the frame, when a
    // plain reference would dangle.
    Ref<GameObject> parentRef = &parent;
    Ref<GameObject> childRef = &child;
    headless.frames(1);
    scene.destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    headless.frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(journal.back(), "child.destroyed");
    EXPECT_EQ(scene.find("Parent"), nullptr);
}

TEST_F(FrameContract, SequenceEndsWithItsObject) {
    GameObject& o = scene.createObject("W");
    auto& w = o.addComponent<Waiter>();
    w.seconds = 1;
    w.startSequence(w.Run());
    EXPECT_EQ(scene.sequences().runningCount(), 1u);
    scene.destroy(o);
    headless.frames(1);
    EXPECT_EQ(scene.sequences().runningCount(), 0u);
    // Two seconds, well past the one-second wait: a sequence left running would resume here on a
    // removed object.
    headless.frames(120);
}

TEST_F(FrameContract, InactiveObjectsGetNoStepsAndNoContacts) {
    GameObject& parent = scene.createObject("Parent");
    parent.setActive(false);
    GameObject& child = scene.createObject("Child", &parent);
    child.addComponent<Probe>();
    child.addComponent<CircleCollider>();
    auto& t = scene.createObject("Other").addComponent<Toucher>();
    t.gameObject().addComponent<CircleCollider>();
    // Both circles sit at the origin and would touch, but the child counts as inactive through its
    // parent. Creation isn't held back, only the start and what follows.
    headless.frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.created"}));
    EXPECT_TRUE(t.touched.empty());
    parent.setActive(true);
    headless.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.created", "probe.start", "probe.update"}));
    EXPECT_EQ(t.touched, (std::vector<std::string>{"Child"}));

    // Moved out from under an inactive parent, after frames in which nothing else happened.
    GameObject& hidden = scene.createObject("Hidden");
    hidden.setActive(false);
    GameObject& moved = scene.createObject("Moved", &hidden);
    moved.addComponent<Probe>().label = "moved";
    headless.frames(3);
    moved.setParent(nullptr, true);
    // Drops moved.created and the updates of the first probe. What remains shows that the new
    // start comes before the updates of the frame, even that of the older probe.
    journal.clear();
    headless.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"moved.start", "probe.update", "moved.update"}));
}

TEST_F(FrameContract, ContactBeginsOncePerOverlapToBothSides) {
    auto& a = scene.createObject("A").addComponent<Toucher>();
    a.gameObject().addComponent<CircleCollider>().radius = 0.5f;
    auto& b = scene.createObject("B").addComponent<Toucher>();
    b.gameObject().addComponent<BoxCollider>().size = {1, 1};
    b.gameObject().setPosition({3, 0, 0});
    headless.frames(1);
    EXPECT_TRUE(a.touched.empty());
    // The box now reaches from x = 0.4 to 1.4 and the circle to 0.5, so they overlap. Five frames
    // of the same overlap still give one entry to each side.
    b.gameObject().setPosition({0.9f, 0, 0});
    headless.frames(5);
    EXPECT_EQ(a.touched, (std::vector<std::string>{"B"}));
    EXPECT_EQ(b.touched, (std::vector<std::string>{"A"}));
    b.gameObject().setPosition({3, 0, 0});
    // This frame lets the engine see the two apart. Without it the move back would look like the
    // same overlap going on, and no second contact would begin.
    headless.frames(1);
    b.gameObject().setPosition({0, 0, 0});
    headless.frames(1);
    EXPECT_EQ(a.touched.size(), 2u) << "a new overlap begins again";
}

TEST_F(FrameContract, ObjectsDestroyedEarlierInTheFrameStillTouch) {
    auto& a = scene.createObject("A").addComponent<Toucher>();
    a.gameObject().addComponent<CircleCollider>();
    GameObject& b = scene.createObject("B");
    b.addComponent<CircleCollider>();
    // Only marks the object: contacts are found before removals in the frame, so b is still there
    // to touch.
    scene.destroy(b);
    headless.frames(1);
    EXPECT_EQ(a.touched, (std::vector<std::string>{"B"}));
}

TEST_F(FrameContract, IgnoredLayersNeverTouch) {
    auto& a = scene.createObject("A").addComponent<Toucher>();
    // Both circles are on the layer Bullet and ignore that same layer, so their overlap at the
    // origin brings no contact.
    a.gameObject().addComponent<CircleCollider>().setLayers("Bullet", {"Bullet"});
    scene.createObject("B").addComponent<CircleCollider>().setLayers("Bullet", {"Bullet"});
    headless.frames(1);
    EXPECT_TRUE(a.touched.empty());
}

namespace {
// Writes one entry for each phase it passes through. Late waits for the next frame and then for
// its end, and destroys its own object there, which puts the removal in that same frame.
class PhaseLogger : public Behaviour {
  public:
    void onUpdate() override {
        if (engine().clock().frame() == 2) {
            journal.push_back("update");
        }
    }
    void onContact(GameObject&) override { journal.push_back("contact"); }
    void onDestroyed() override { journal.push_back("removal"); }
    Sequence Timed() {
        co_await NextFrame{};
        journal.push_back("sequence");
    }
    Sequence Late() {
        co_await NextFrame{};
        co_await EndOfFrame{};
        journal.push_back("end of frame");
        scene().destroy(gameObject());
    }
};
} // namespace

TEST_F(FrameContract, PhasesRunInTheirOrder) {
    // Uses up frame 1, so that the logger's first update falls in frame 2, the one onUpdate writes
    // an entry for.
    headless.frames(1);
    auto& logger = scene.createObject("Logger").addComponent<PhaseLogger>();
    logger.gameObject().addComponent<CircleCollider>();
    logger.startSequence(logger.Timed());
    logger.startSequence(logger.Late());
    // Overlaps the logger at the origin, so that the frame has a contact to report.
    scene.createObject("Other").addComponent<CircleCollider>();
    headless.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "sequence", "contact", "end of frame",
                                                 "removal"}));
}

TEST_F(FrameContract, RemovalsOfNestedAndSiblingObjectsInOneFrame) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = scene.createObject("Child", &parent);
    GameObject& grandchild = scene.createObject("Grandchild", &child);
    GameObject& sibling = scene.createObject("Sibling", &parent);
    GameObject& keeper = scene.createObject("Keeper", &parent);
    GameObject& other = scene.createObject("Other");
    grandchild.addComponent<Probe>().label = "grandchild";
    Ref<GameObject> keeperRef = &keeper;
    // A child before its parent, and a parent before its child.
    scene.destroy(grandchild);
    // The grandchild is now due for removal twice, by itself and through its parent, yet its
    // onDestroyed must run once, as the count below checks.
    scene.destroy(child);
    scene.destroy(sibling);
    scene.destroy(other);
    headless.frames(1);
    EXPECT_TRUE(keeperRef);
    ASSERT_EQ(parent.childCount(), 1u);
    // The keeper moves up from third child to first as the two before it go.
    EXPECT_EQ(&parent.child(0), &keeper);
    EXPECT_EQ(scene.find("Other"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "grandchild.destroyed"), 1);
    scene.destroy(keeper);
    scene.destroy(parent);
    headless.frames(1);
    EXPECT_FALSE(keeperRef);
    EXPECT_EQ(scene.root().childCount(), 0u);
}

namespace {

// The window keeps handing over its pointer while the engine is paused (focus lost); the
// frames that run must tell presses and releases as a replay of them would.
TEST_F(FrameContract, APressWhilePausedIsThePressOfTheFirstFrameAfter) {
    // A frame with the pointer up, so that the press below is a change from it.
    headless.frames(1);
    headless.engine().setPaused(true);
    headless.setPointer(true, {10, 10});
    headless.engine().input().requestBack();
    // Paused frames don't count on the clock, which ends at 2, and they must not use up the press
    // or the back request either.
    headless.frames(3);
    headless.engine().setPaused(false);
    headless.frames(1);
    EXPECT_TRUE(headless.engine().input().pressed());
    EXPECT_TRUE(headless.engine().input().backPressed());
    EXPECT_EQ(headless.engine().clock().frame(), 2u);
}

} // namespace
