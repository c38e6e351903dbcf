/*
 * Records on a suspending coroutine's promise what it waits for, and from which frame or until
 * what time, so that the runner can later tell when to resume it.
 */
#include "engine/Sequence.h"

#include "engine/Clock.h"
#include "engine/SequenceRunner.h"

namespace engine {

bool Sequence::await_suspend(Handle parent) {
    Handle child = release();
    // False lets the parent carry on without suspending: the child ended during its first run and
    // its frame is already destroyed.
    if (!parent.promise().runner->startChild(parent, child)) {
        return false;
    }
    parent.promise().wait = Wait::Child;
    return true;
}

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Sequence::Wait::Seconds;
    p.resumeAt = p.runner->clock().time() + static_cast<double>(seconds);
    p.waitFrame = p.runner->clock().frame();
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Sequence::Wait::NextFrame;
    p.waitFrame = p.runner->clock().frame();
}

void EndOfFrame::await_suspend(Sequence::Handle h) const {
    auto& p = h.promise();
    p.wait = Sequence::Wait::EndOfFrame;
    p.waitFrame = p.runner->clock().frame();
}

} // namespace engine
