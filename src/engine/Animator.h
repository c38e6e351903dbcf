#pragma once

#include "engine/Behaviour.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct AnimationController;
struct AnimationState;
class Sprite;

// Plays the states of an animation controller on the Sprite of its object. The controller's
// speed parameter (e.g. "Speed") scales the playing speed; time is scaled time.
class Animator : public Behaviour {
  public:
    const AnimationController* controller = nullptr;
    // Removes the object when a non-looping state has played its last frame (explosions).
    bool destroyWhenDone = false;

    void onCreated() override;
    void onUpdate() override;

    // Plays the state from its first frame; an unknown name is ignored.
    void play(std::string_view state);
    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const;
    const AnimationState* current() const { return state_; }
    bool finished() const { return finished_; }

  private:
    void showFrame();

    const AnimationState* state_ = nullptr;
    float elapsed_ = 0;
    bool finished_ = false;
    std::map<std::string, float, std::less<>> parameters_;
};

} // namespace engine
