/*
 * Moves objects within a scene's tree and turns local positions, rotations and scales into world
 * ones and back. Each object owns its children, and reparenting hands that ownership from one
 * parent to the next through detach and adopt. World values are worked out on demand: a move marks
 * an object and those below it stale, and the next read recomputes through the parents. The active
 * state is pushed down the tree instead, at the moment it changes.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/SameBits.h"
#include "engine/Scene.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), id_(HandleTable::acquire()), ownName_(std::move(name)) {}

// Children go first, then behaviours, and the handle last, so a Ref to this object still resolves
// while they are being destroyed.
GameObject::~GameObject() {
    children_.clear();
    behaviours_.clear();
    HandleTable::release(id_);
}

void GameObject::refreshActiveInTree() {
    const bool active = active_ && (parent_ == nullptr || parent_->activeInTree_);
    if (active == activeInTree_) {
        // Descendants depend on this object only through activeInTree_, so an unchanged value ends
        // the walk.
        return;
    }
    activeInTree_ = active;
    if (active) {
        scene_->becameActive();
    }
    for (const auto& child : children_) {
        child->refreshActiveInTree();
    }
}

void GameObject::setActive(bool active) {
    if (active_ != active) {
        active_ = active;
        refreshActiveInTree();
        scene_->treeChanged(*this);
    }
}

GameObject* GameObject::parent() const {
    return parent_ == &scene_->root() ? nullptr : parent_;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    GameObject& target = parent != nullptr ? *parent : scene_->root();
    // isDescendantOf counts the object itself, so this refuses a move under itself or its own
    // descendant, which would close a cycle of ownership. It also stops the root, which has no
    // parent_ to detach from.
    if (&target == parent_ || target.isDescendantOf(*this)) {
        return;
    }
    // Read before the move, because adopt marks the world values stale and they would then come
    // from the new parent.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    target.adopt(parent_->detach(*this));
    if (keepWorld) {
        // A world scale of 2 under a parent scale of 4 needs a local 0.5. An axis the parent
        // scales to 0 cannot be recovered and gets 0.
        const Vec3 parentScale = target.lossyScale();
        setLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0});
        setRotation(worldRotation);
        setPosition(worldPosition);
    }
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

// An empty path gives this object. Among children of the same name only the first is searched,
// with no return to a later one when the rest of the path fails.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Without the npos case, slash + 1 would wrap to 0 and the path would never get shorter.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name() == part) {
                next = c.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::findInTree(std::string_view name) {
    if (*name_ == name) {
        return this;
    }
    for (auto& c : children_) {
        if (GameObject* found = c->findInTree(name)) {
            return found;
        }
    }
    return nullptr;
}

Vec3 GameObject::turned(Vec3 v) const {
    if (localRotation_ == 0) {
        return v;
    }
    if ((turnsKnown_ & 1u) == 0) {
        turn_ = Turn::of(localRotation_);
        turnsKnown_ |= 1u;
    }
    return rotateZ(v, turn_.cosine, turn_.sine);
}

Vec3 GameObject::turnedBack(Vec3 v) const {
    if (localRotation_ == 0) {
        return v;
    }
    if ((turnsKnown_ & 2u) == 0) {
        turnBack_ = Turn::of(-localRotation_);
        turnsKnown_ |= 2u;
    }
    return rotateZ(v, turnBack_.cosine, turnBack_.sine);
}

Turn GameObject::worldTurn() const {
    const auto bits = sameBits<std::uint32_t>(rotation());
    // An ancestor's turn changes the world rotation without touching this object's turnsKnown_, so
    // the kept turn is also checked against the rotation it was made from.
    if ((turnsKnown_ & 4u) == 0 || worldTurnOf_ != bits) {
        worldTurn_ = Turn::of(rotation());
        worldTurnOf_ = bits;
        turnsKnown_ |= 4u;
    }
    return worldTurn_;
}

// Scaling by exactly 1 changes no bit, so it is skipped.
Vec3 GameObject::fromLocal(Vec3 p) const {
    return turned(unitScale() ? p : scaled(p, localScale_)) + localPosition_;
}

Vec3 GameObject::transformPoint(Vec3 local) const {
    // With no rotation, local x 1 at scale 2 and position 5, under an unscaled parent at 10, goes
    // 1 to 2 to 7 to 17.
    Vec3 p = fromLocal(local);
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        p = o->fromLocal(p);
    }
    return p;
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    // The outermost ancestor is undone first, then each level takes off its move, turn and scale
    // in that order: 17 becomes 7, then 2, then 1.
    const Vec3 inParent = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
    const Vec3 p = turnedBack(inParent - localPosition_);
    if (unitScale()) {
        return p;
    }
    return {localScale_.x != 0 ? p.x / localScale_.x : 0,
            localScale_.y != 0 ? p.y / localScale_.y : 0,
            localScale_.z != 0 ? p.z / localScale_.z : 0};
}

void GameObject::markStale() {
    worldStale_ = true;
    subtreeStale_ = true;
    for (auto& c : children_) {
        c->moved();
    }
}

void GameObject::recomputeWorld() const {
    if (parent_ != nullptr) {
        worldPosition_ = parent_->transformPoint(localPosition_);
        worldRotation_ = parent_->rotation() + localRotation_;
        worldScale_ = scaled(parent_->lossyScale(), localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
    // A fresh object below ends "all stale" for every ancestor marked so.
    for (const GameObject* o = this; o != nullptr && o->subtreeStale_; o = o->parent_) {
        // A flag already clear ends the walk, as those above it are clear too. Left set here, it
        // would make moved() skip this object at its next move.
        o->subtreeStale_ = false;
    }
}

void GameObject::setPosition(Vec3 world) {
    setLocalPosition(parent_ != nullptr ? parent_->inverseTransformPoint(world) : world);
}

void GameObject::setRotation(float worldDegrees) {
    // The inverse of the sum in recomputeWorld: 90 in the world under a parent at 30 is 60
    // locally.
    setLocalRotation(parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees);
}

void GameObject::translate(Vec3 delta, Space space) {
    if (space == Space::Self) {
        // Only the rotation is applied, so delta keeps its length in world units whatever the
        // object's scale.
        delta = turnedByRotation(delta);
    }
    setPosition(position() + delta);
}

void GameObject::attach(std::unique_ptr<Behaviour> behaviour, std::uint32_t kind) {
    Behaviour& b = *behaviour;
    b.object_ = this;
    // 0 from a class made by hand rather than registered: found by its type.
    b.kind_ = kind != 0 ? kind : BehaviourKind::numberOf(typeid(b));
    behaviours_.push_back(std::move(behaviour));
    // Told last, when the behaviour has its object and kind and is in the list.
    scene_->attached(b);
}

std::unique_ptr<GameObject> GameObject::detach(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    // The child must be in children_. Ownership is taken out before the erase, which would
    // otherwise destroy it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->refreshActiveInTree();
    scene_->treeChanged(*this);
    return owned;
}

void GameObject::adopt(std::unique_ptr<GameObject> child) {
    // Set first, since the active state is worked out from the new parent. Marking the child stale
    // also keeps the rule that nothing below a stale subtree is fresh.
    child->parent_ = this;
    child->moved();
    child->refreshActiveInTree();
    children_.push_back(std::move(child));
    scene_->treeChanged(*this);
}

} // namespace engine
