#pragma once

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/SmallBlocks.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Engine;
class GameObject;
class Scene;

// A script attached to a scene object. The steps are called by the scene:
// onCreated inside the instantiate (or addComponent) call, onStart before the first onUpdate,
// onUpdate once a frame while the object is active in the hierarchy, onContact when one of the
// object's colliders begins to overlap another, onDestroyed when the behaviour or its object is
// removed at the end of a frame.
class Behaviour {
  public:
    // What the draw passes draw of a behaviour, known without a type test on each of them.
    enum class Drawing : unsigned char { None, Sprite, Tiles, Image, Text, Slider };

    Behaviour();
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    // The destructor is virtual, so a behaviour's own size comes back here.
    static void* operator new(std::size_t size) { return SmallBlocks::allocate(size); }
    static void operator delete(void* block, std::size_t size) {
        SmallBlocks::release(block, size);
    }

    virtual void onCreated() {}
    virtual void onStart() {}
    // Without an override, the first frame's call tells the scene to stop calling it.
    virtual void onUpdate() { updates_ = false; }
    virtual void onContact(GameObject& /*other*/) {}
    virtual void onDestroyed() {}

    GameObject& gameObject() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    HandleTable::Id handleId() const { return id_; }
    bool started() const { return started_; }
    bool removeRequested() const { return removeRequested_; }
    Drawing drawing() const { return drawing_; }
    // The number of this behaviour's own class (BehaviourKind), known once it is attached.
    std::uint32_t kind() const { return kind_; }

    // Runs the sequence up to its first wait now; it is owned by this behaviour from then on.
    void startSequence(Sequence sequence);
    void stopAllSequences();

  protected:
    explicit Behaviour(Drawing drawing);

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    HandleTable::Id id_;
    bool started_ = false;
    bool removeRequested_ = false;
    bool removed_ = false;
    bool updates_ = true;
    Drawing drawing_ = Drawing::None;
    std::uint32_t kind_ = 0;
    std::size_t listIndex_ = 0;
};

} // namespace engine
