#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Behaviour;

// Component look-ups ask "is this behaviour a kind of T?" many times a frame. Each behaviour
// carries a small number for its own class (given when it is attached), and each T keeps a
// table of answers by that number, filled by one dynamic_cast per class the first time it is
// asked. Like the handle table, these tables are the engine's own globals, for one thread.
class BehaviourKind {
  public:
    // The number of a behaviour's own class: 1, 2, ... in the order classes are first seen.
    static std::uint32_t numberOf(const std::type_info& type);
    // The same for a class known here, worked out once.
    template <class C> static std::uint32_t numberFor() {
        std::uint32_t& number = numbers_<C>;
        if (number == 0) {
            number = numberOf(typeid(C));
        }
        return number;
    }
    // How many classes have a number so far.
    static std::uint32_t count() { return count_; }

    template <class T> static bool is(const Behaviour& b, std::uint32_t number) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        if constexpr (std::is_same_v<T, Behaviour>) {
            return true;
        } else {
            std::vector<Answer>& answers = answers_<T>;
            if (number >= answers.size()) {
                // Room for every class numbered so far: one growth per T, not one per class.
                answers.resize(std::max(number, count_) + 1, Answer::Unknown);
            }
            Answer& answer = answers[number];
            if (answer == Answer::Unknown) {
                answer = dynamic_cast<const T*>(&b) != nullptr ? Answer::Yes : Answer::No;
            }
            return answer == Answer::Yes;
        }
    }

  private:
    enum class Answer : unsigned char { Unknown, Yes, No };
    // A class-scope table rather than a function-local static: constant-initialised, so a
    // look-up pays no guard check.
    template <class T> static inline std::vector<Answer> answers_;
    template <class C> static inline std::uint32_t numbers_ = 0;
    static inline std::uint32_t count_ = 0;
};

} // namespace engine
