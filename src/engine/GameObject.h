#pragma once

#include "engine/Behaviour.h"
#include "engine/BehaviourKind.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SmallBlocks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

enum class Space { Self, World };

// A scene object: a transform in a tree, a name, a tag, an active flag and its behaviours.
// Objects are owned by their parent (top-level ones by the scene's hidden root).
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    static void* operator new(std::size_t size) { return SmallBlocks::allocate(size); }
    static void operator delete(void* block, std::size_t size) {
        SmallBlocks::release(block, size);
    }

    template <class T> using List = std::vector<T, SmallBlockAllocator<T>>;

    Scene& scene() const { return *scene_; }
    HandleTable::Id handleId() const { return id_; }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }

    const std::string& name() const { return *name_; }
    void setName(std::string name) {
        ownName_ = std::move(name);
        name_ = &ownName_;
    }
    // A name kept for longer than the object (its scene's copy) is referred to, not copied.
    void setLastingName(const std::string& name) { name_ = &name; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    // Kept up to date by setActive and by moves in the tree, so asking costs nothing.
    bool activeInHierarchy() const { return activeInTree_; }
    void setActive(bool active);
    // True once destruction has been requested; the object lives until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    // The parent, or nullptr for a top-level object.
    GameObject* parent() const;
    // Moves this object under parent (nullptr: the scene's top level). With keepWorld the world
    // position, rotation and scale stay; otherwise the local values do.
    void setParent(GameObject* parent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_[index]; }
    // A direct child by name, or a path of names separated by '/': "Body/CannonBody".
    GameObject* find(std::string_view path) const;
    // This object or any descendant with the name, depth first.
    GameObject* findInTree(std::string_view name);
    bool isDescendantOf(const GameObject& ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        moved();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        turnsKnown_ = 0;
        moved();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        moved();
    }

    Vec3 position() const {
        refreshWorld();
        return worldPosition_;
    }
    void setPosition(Vec3 world);
    float rotation() const {
        refreshWorld();
        return worldRotation_;
    }
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const {
        refreshWorld();
        return worldScale_;
    }
    // Moves by delta along this object's own axes (Space::Self) or the world's.
    void translate(Vec3 delta, Space space = Space::Self);
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The turn of the world rotation, kept while that rotation stays the same to the bit.
    Turn worldTurn() const;
    // v turned by the world rotation, as rotateZ(v, rotation()) gives it.
    Vec3 turnedByRotation(Vec3 v) const {
        return rotation() == 0 ? v : rotateZ(v, worldTurn().cosine, worldTurn().sine);
    }
    // The object's own x and y axes in world space.
    Vec3 right() const { return turnedByRotation({1, 0, 0}); }
    Vec3 up() const { return turnedByRotation({0, 1, 0}); }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& behaviour = *owned;
        attach(std::move(owned), BehaviourKind::numberFor<T>());
        return behaviour;
    }
    template <class T> T* getComponent() const {
        for (const auto& b : behaviours_) {
            if (!isRemoved(*b) && BehaviourKind::is<T>(*b, b->kind())) {
                return static_cast<T*>(b.get());
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& b : behaviours_) {
            if (!isRemoved(*b) && BehaviourKind::is<T>(*b, b->kind())) {
                found.push_back(static_cast<T*>(b.get()));
            }
        }
        return found;
    }
    // Depth first through this object and its descendants, active or not.
    template <class T> T* getComponentInChildren() {
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (auto& c : children_) {
            if (T* t = c->getComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const List<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  private:
    friend class Scene;
    // kind: the BehaviourKind number of the behaviour's own class, or 0 to find it.
    void attach(std::unique_ptr<Behaviour> behaviour, std::uint32_t kind);
    static bool isRemoved(const Behaviour& b) { return b.removed_; }
    std::unique_ptr<GameObject> detach(GameObject& child);
    void adopt(std::unique_ptr<GameObject> child);
    // World values are kept until this object or an ancestor moves: moved() marks them stale
    // here and below. An object whose subtreeStale_ is set has every descendant's set too,
    // so marking stops there.
    void moved() {
        if (!subtreeStale_) {
            markStale();
        }
    }
    void markStale();
    void refreshWorld() const {
        if (worldStale_) {
            recomputeWorld();
        }
    }
    void recomputeWorld() const;
    // This object's own step from its parent's space: scale, turn, then move.
    Vec3 fromLocal(Vec3 p) const;
    bool unitScale() const {
        return localScale_.x == 1 && localScale_.y == 1 && localScale_.z == 1;
    }
    Vec3 turned(Vec3 v) const;
    Vec3 turnedBack(Vec3 v) const;

    Scene* scene_;
    HandleTable::Id id_;
    std::string ownName_;
    const std::string* name_ = &ownName_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyRequested_ = false;
    bool removing_ = false;
    GameObject* parent_ = nullptr;
    List<std::unique_ptr<GameObject>> children_;
    List<std::unique_ptr<Behaviour>> behaviours_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    // Computed on demand, the same way as without them, so they never change a result.
    mutable bool worldStale_ = true;
    mutable bool subtreeStale_ = true;
    mutable Vec3 worldPosition_;
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    // The local rotation's turn forwards (bit 1) and backwards (bit 2), once worked out, and
    // the world rotation's (bit 4) for worldTurnOf_.
    mutable unsigned char turnsKnown_ = 0;
    mutable Turn turn_;
    mutable Turn turnBack_;
    mutable Turn worldTurn_;
    mutable std::uint32_t worldTurnOf_ = 0;
    bool activeInTree_ = true;
    // Works activeInTree_ out again from the parent's, and the children's when it changed.
    void refreshActiveInTree();
};

} // namespace engine
