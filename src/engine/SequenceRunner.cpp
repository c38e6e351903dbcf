/*
 * Drives a scene's coroutines from one list of handles, which owns their frames. A started
 * sequence or an awaited child is appended and run at once to its first wait; later passes resume
 * those whose wait is due, and a finished child hands control back to its parent. Slots are
 * emptied, not erased, while a pass runs, so indexes stay valid until compact closes the gaps at
 * its end.
 */
#include "engine/SequenceRunner.h"

#include "engine/Clock.h"

#include <algorithm>

namespace engine {

namespace {
// Scaled time is a double summed from float steps; this keeps a wait of exactly n frames from
// missing its frame by a rounding error.
constexpr double TimeEpsilon = 1e-7;

bool contains(const std::vector<Sequence::Handle>& list, Sequence::Handle h) {
    return std::find(list.begin(), list.end(), h) != list.end();
}
} // namespace

SequenceRunner::~SequenceRunner() {
    for (auto& h : running_) {
        if (h) {
            h.destroy();
        }
    }
}

void SequenceRunner::start(Behaviour& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) {
        return;
    }
    h.promise().runner = this;
    h.promise().owner = &owner;
    running_.push_back(h);
    resumeAt(running_.size() - 1);
}

bool SequenceRunner::startChild(Sequence::Handle parent, Sequence::Handle child) {
    child.promise().runner = this;
    child.promise().owner = parent.promise().owner;
    running_.push_back(child);
    const std::size_t index = running_.size() - 1;
    resumeAt(index);
    // The continuation is set only after this first run. Had it been set before, a child ending at
    // once would make resumeAt resume the parent, which is still inside its own await_suspend and
    // goes on through the false result instead.
    if (!running_[index]) {
        return false;
    }
    child.promise().continuation = parent;
    return true;
}

void SequenceRunner::stopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Sequence::Handle h = running_[i];
        if (!h || h.promise().owner != &owner) {
            continue;
        }
        // A frame that is still on the call stack is destroyed once it has suspended.
        if (contains(executing_, h)) {
            if (!contains(stopped_, h)) {
                stopped_.push_back(h);
            }
        } else {
            drop(i);
        }
    }
}

void SequenceRunner::resumeTimed() {
    resumeWhere(false);
}

void SequenceRunner::resumeEndOfFrame() {
    resumeWhere(true);
}

std::size_t SequenceRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](auto h) { return h && !h.done(); }));
}

bool SequenceRunner::isDue(const Sequence::promise_type& p, bool endOfFrame) const {
    switch (p.wait) {
    case Sequence::Wait::Seconds:
        // A wait of 0 seconds begun in frame 10 has its time reached at once, but the frame test
        // holds it until frame 11.
        return !endOfFrame && clock_->frame() > p.waitFrame &&
               clock_->time() + TimeEpsilon >= p.resumeAt;
    case Sequence::Wait::NextFrame:
        return !endOfFrame && clock_->frame() > p.waitFrame;
    case Sequence::Wait::EndOfFrame:
        // No frame test is needed: a pass visits each slot once, so a sequence that awaits
        // EndOfFrame again waits for the next pass.
        return endOfFrame;
    case Sequence::Wait::None:
    case Sequence::Wait::Child:
        return false;
    }
    return false;
}

void SequenceRunner::resumeWhere(bool endOfFrame) {
    // Sequences appended during this pass lie beyond count and are first looked at in the next
    // one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence::Handle h = running_[i];
        if (!h || h.done() || !isDue(h.promise(), endOfFrame)) {
            continue;
        }
        h.promise().wait = Sequence::Wait::None;
        resumeAt(i);
    }
    compact();
}

void SequenceRunner::resumeAt(std::size_t index) {
    Sequence::Handle h = running_[index];
    executing_.push_back(h);
    h.resume();
    executing_.pop_back();
    const auto stopped = std::find(stopped_.begin(), stopped_.end(), h);
    const bool wasStopped = stopped != stopped_.end();
    if (wasStopped) {
        stopped_.erase(stopped);
    }
    if (!wasStopped && !h.done()) {
        return;
    }
    // Read before drop destroys the promise; a stopped child does not resume its parent.
    const Sequence::Handle parent = wasStopped ? Sequence::Handle{} : h.promise().continuation;
    drop(indexOf(h));
    if (parent) {
        parent.promise().wait = Sequence::Wait::None;
        resumeAt(indexOf(parent));
    }
}

std::size_t SequenceRunner::indexOf(Sequence::Handle h) const {
    return static_cast<std::size_t>(std::find(running_.begin(), running_.end(), h) -
                                    running_.begin());
}

void SequenceRunner::drop(std::size_t index) {
    Sequence::Handle h = std::exchange(running_[index], {});
    // A child whose parent is destroyed must forget it, or its end would resume a freed frame.
    for (auto& other : running_) {
        if (other && other.promise().continuation == h) {
            other.promise().continuation = {};
        }
    }
    h.destroy();
}

void SequenceRunner::compact() {
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (running_[i] && running_[i].done()) {
            drop(i);
        }
    }
    std::erase_if(running_, [](auto h) { return !h; });
}

} // namespace engine
