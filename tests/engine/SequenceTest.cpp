#include "engine/headless/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Chain : public Behaviour {
  public:
    std::vector<std::string> log;

    Sequence Inner() {
        log.push_back("inner.begin");
        co_await WaitSeconds{0.1f};
        log.push_back("inner.end");
    }
    Sequence Outer() {
        log.push_back("outer.begin");
        co_await Inner();
        log.push_back("outer.after");
        co_await NextFrame{};
        log.push_back("outer.end");
    }
    Sequence StopsItself() {
        log.push_back("stopper.begin");
        co_await NextFrame{};
        stopAllSequences();
        log.push_back("stopper.goes on to its next wait");
        co_await NextFrame{};
        log.push_back("never");
    }
    Sequence EndOfFrameThenNext() {
        co_await EndOfFrame{};
        log.push_back("end of frame " + std::to_string(engine().clock().frame()));
        co_await NextFrame{};
        log.push_back("next frame " + std::to_string(engine().clock().frame()));
    }
};

struct Sequences : ::testing::Test {
    Content content;
    Registry registry;
    HeadlessEngine headless{content, registry};
    Scene& scene = headless->startEmptyScene("Test");
    Chain& chain = scene.createObject("Chain").addComponent<Chain>();
};

} // namespace

TEST_F(Sequences, AnAwaitedSequenceResumesItsParentWhenItEnds) {
    chain.startSequence(chain.Outer());
    EXPECT_EQ(chain.log, (std::vector<std::string>{"outer.begin", "inner.begin"}));
    headless.frames(5);
    EXPECT_EQ(chain.log.size(), 2u);
    headless.frames(1);
    EXPECT_EQ(chain.log,
              (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after"}))
        << "the parent goes on in the frame its child ends";
    headless.frames(1);
    EXPECT_EQ(chain.log.back(), "outer.end");
    EXPECT_EQ(scene.sequences().runningCount(), 0u);
}

TEST_F(Sequences, StoppingFromInsideEndsAtTheNextWait) {
    chain.startSequence(chain.StopsItself());
    chain.startSequence(chain.Outer());
    headless.frames(10);
    EXPECT_EQ(scene.sequences().runningCount(), 0u);
    EXPECT_NE(std::find(chain.log.begin(), chain.log.end(), "stopper.goes on to its next wait"),
              chain.log.end());
    EXPECT_EQ(std::find(chain.log.begin(), chain.log.end(), "never"), chain.log.end());
    EXPECT_EQ(std::find(chain.log.begin(), chain.log.end(), "outer.end"), chain.log.end())
        << "stopping all the behaviour's sequences ends the other one too";
}

TEST_F(Sequences, EndOfFrameResumesInTheSameFrame) {
    headless.frames(1);
    chain.startSequence(chain.EndOfFrameThenNext());
    headless.frames(2);
    EXPECT_EQ(chain.log, (std::vector<std::string>{"end of frame 2", "next frame 3"}));
}
