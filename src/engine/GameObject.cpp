#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), id_(HandleTable::acquire()), name_(std::move(name)) {}

GameObject::~GameObject() {
    children_.clear();
    behaviours_.clear();
    HandleTable::release(id_);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_) {
            return false;
        }
    }
    return true;
}

GameObject* GameObject::parent() const {
    return parent_ == &scene_->root() ? nullptr : parent_;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    GameObject& target = parent != nullptr ? *parent : scene_->root();
    if (&target == parent_ || target.isDescendantOf(*this)) {
        return;
    }
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    target.adopt(parent_->detach(*this));
    if (keepWorld) {
        const Vec3 parentScale = target.lossyScale();
        localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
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

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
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
    if (name_ == name) {
        return this;
    }
    for (auto& c : children_) {
        if (GameObject* found = c->findInTree(name)) {
            return found;
        }
    }
    return nullptr;
}

Vec3 GameObject::transformPoint(Vec3 local) const {
    Vec3 p = rotateZ(scaled(local, localScale_), localRotation_) + localPosition_;
    return parent_ != nullptr ? parent_->transformPoint(p) : p;
}

Vec3 GameObject::inverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
    const Vec3 p = rotateZ(inParent - localPosition_, -localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0,
            localScale_.y != 0 ? p.y / localScale_.y : 0,
            localScale_.z != 0 ? p.z / localScale_.z : 0};
}

Vec3 GameObject::position() const {
    return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec3 world) {
    localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
}

float GameObject::rotation() const {
    return parent_ != nullptr ? parent_->rotation() + localRotation_ : localRotation_;
}

void GameObject::setRotation(float worldDegrees) {
    localRotation_ = parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 GameObject::lossyScale() const {
    return parent_ != nullptr ? scaled(parent_->lossyScale(), localScale_) : localScale_;
}

void GameObject::translate(Vec3 delta, Space space) {
    if (space == Space::Self) {
        delta = rotateZ(delta, rotation());
    }
    setPosition(position() + delta);
}

void GameObject::attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object_ = this;
    Behaviour& b = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    scene_->attached(b);
}

bool GameObject::isRemoved(const Behaviour& b) {
    return b.removed_;
}

std::unique_ptr<GameObject> GameObject::detach(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::adopt(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

} // namespace engine
