#pragma once

#include "engine/Handle.h"
#include "engine/Sequence.h"

#include <vector>

namespace engine {

class Clock;

// Keeps every running sequence of a scene and resumes each when its wait is over.
class SequenceRunner {
  public:
    explicit SequenceRunner(const Clock& clock) : clock_(&clock) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    const Clock& clock() const { return *clock_; }

    void start(Behaviour& owner, Sequence sequence);
    // Registers a sequence awaited by another and runs it to its first wait; false once it ended.
    bool startChild(Sequence::Handle parent, Sequence::Handle child);
    void stopAll(const Behaviour& owner);
    void resumeTimed();
    void resumeEndOfFrame();
    std::size_t runningCount() const;

  private:
    bool isDue(const Sequence::promise_type& p, bool endOfFrame) const;
    void resumeWhere(bool endOfFrame);
    void resumeAt(std::size_t index);
    void drop(std::size_t index);
    std::size_t indexOf(Sequence::Handle h) const;
    void compact();

    const Clock* clock_;
    std::vector<Sequence::Handle> running_;
    std::vector<Sequence::Handle> executing_;
    std::vector<Sequence::Handle> stopped_;
};

} // namespace engine
