#pragma once

#include "engine/SmallBlocks.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Behaviour;
class SequenceRunner;

// A routine that runs across frames: a C++20 coroutine that suspends on the waits below.
// It is started by a behaviour (Behaviour::startSequence), runs to its first wait inside that
// call, and is ended when its behaviour or the behaviour's object goes away. A member function
// returning Sequence is the usual form; never capture locals in a lambda that returns one.
class Sequence {
  public:
    enum class Wait { None, Seconds, NextFrame, EndOfFrame, Child };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Sequences start and end all the time (one per shot); their frames are reused.
        static void* operator new(std::size_t size) { return SmallBlocks::allocate(size); }
        static void operator delete(void* frame, std::size_t size) {
            SmallBlocks::release(frame, size);
        }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The runner resumes an awaiting parent itself, so that it knows what is running.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        SequenceRunner* runner = nullptr;
        Behaviour* owner = nullptr;
        Wait wait = Wait::None;
        double resumeAt = 0;
        std::uint64_t waitFrame = 0;
        Handle continuation;
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence runs it as part of the awaiting one, which resumes when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    explicit Sequence(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// co_await WaitSeconds{0.5f}: scaled seconds; even 0 ends no earlier than the next frame.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame's sequence phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await EndOfFrame{}: resumes after this frame's drawing, before its removals.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace engine
