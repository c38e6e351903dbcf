#include "engine/Scene.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include "engine/Template.h"

#include <algorithm>

namespace engine {

namespace {
void collectNames(const ObjectDescription& desc, std::set<std::string, std::less<>>& out) {
    out.insert(desc.name);
    for (const ObjectDescription& child : desc.children) {
        collectNames(child, out);
    }
}
} // namespace

// Every name the content's templates give is known before the first instantiate, so that an
// object seen for the first time in play takes nothing from the heap for its name. Stage maps
// still to be read are left out: they are built when a stage starts, not in a steady frame.
Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), sequences_(engine.clock()),
      root_(std::make_unique<GameObject>(*this, "")) {
    for (const auto& [key, prefab] : engine.content().templates) {
        if (!prefab->readLater) {
            collectNames(prefab->root, objectNames_);
        }
    }
    // Room for a busy frame's removals from the start: a list growing in play is a heap call.
    constexpr std::size_t RemovalsAFrame = 64;
    for (auto* list : {&doomedObjects_, &removingObjects_}) {
        list->reserve(RemovalsAFrame);
    }
    for (auto* list : {&doomedBehaviours_, &removingBehaviours_}) {
        list->reserve(RemovalsAFrame);
    }
    removingParents_.reserve(RemovalsAFrame);
}

namespace {
void collectBehaviours(GameObject& object, std::vector<Behaviour*>& out) {
    for (const auto& b : object.behaviours()) {
        out.push_back(b.get());
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collectBehaviours(object.child(i), out);
    }
}
} // namespace

// Unloading a scene tells every behaviour it is going, as removal at the end of a frame does.
Scene::~Scene() {
    tearingDown_ = true;
    std::vector<Behaviour*> all;
    collectBehaviours(*root_, all);
    for (Behaviour* b : all) {
        if (!b->removed_) {
            b->removed_ = true;
            b->onDestroyed();
        }
    }
    for (Behaviour* b : all) {
        sequences_.stopAll(*b);
    }
    root_.reset();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    (parent != nullptr ? *parent : *root_).adopt(std::move(owned));
    return object;
}

GameObject& Scene::build(const ObjectDescription& desc, GameObject* parent) {
    GameObject& object = createObject({}, parent);
    auto name = objectNames_.find(desc.name);
    if (name == objectNames_.end()) {
        name = objectNames_.insert(desc.name).first;
    }
    object.setLastingName(*name);
    object.setTag(desc.tag);
    object.setActive(desc.active);
    object.setLocalPosition(desc.position);
    object.setLocalRotation(desc.rotation);
    object.setLocalScale(desc.scale);
    object.behaviours_.reserve(desc.components.size());
    object.children_.reserve(desc.children.size());
    for (const auto& c : desc.components) {
        object.attach(c.type->create(), c.type->kind);
    }
    for (const auto& child : desc.children) {
        build(child, &object);
    }
    return object;
}

void Scene::applyFields(const ObjectDescription& desc, GameObject& object,
                        GameObject& templateRoot) {
    const InstantiateContext ctx{*this, templateRoot};
    for (std::size_t i = 0; i < desc.components.size(); ++i) {
        Behaviour& b = *object.behaviours()[i];
        for (const auto& apply : desc.components[i].fields) {
            apply(b, ctx);
        }
    }
    for (std::size_t i = 0; i < desc.children.size(); ++i) {
        applyFields(desc.children[i], object.child(i), templateRoot);
    }
}

// Fields are set once the whole tree exists, so that paths inside it resolve; onCreated runs
// after that, inside the instantiate call.
// Nested instantiates (from an onCreated) push their behaviours past this call's range and
// take them off again before it goes on.
void Scene::finishCreating() {
    const std::size_t first = creatingFrom_.back();
    creatingFrom_.pop_back();
    const std::size_t end = creating_.size();
    for (std::size_t i = first; i < end; ++i) {
        creating_[i]->onCreated();
    }
    creating_.resize(first);
}

GameObject& Scene::instantiate(const Template& t, GameObject* parent) {
    return instantiatePlaced(t, parent, nullptr);
}

GameObject& Scene::instantiate(const Template& t, Vec3 position, float rotation,
                               GameObject* parent) {
    const Placement placement{position, rotation};
    return instantiatePlaced(t, parent, &placement);
}

// The placement, when there is one, comes before onCreated so that it sees the object where it
// stands.
GameObject& Scene::instantiatePlaced(const Template& t, GameObject* parent,
                                     const Placement* placement) {
    creatingFrom_.push_back(creating_.size());
    const ObjectDescription& tree = t.tree();
    GameObject& object = build(tree, parent);
    if (placement != nullptr) {
        object.setPosition(placement->position);
        object.setRotation(placement->rotation);
    }
    applyFields(tree, object, object);
    finishCreating();
    return object;
}

void Scene::populate(const Template& sceneTemplate) {
    creatingFrom_.push_back(creating_.size());
    const std::size_t first = root_->childCount();
    const ObjectDescription& tree = sceneTemplate.tree();
    for (const auto& desc : tree.children) {
        build(desc, nullptr);
    }
    for (std::size_t i = 0; i < tree.children.size(); ++i) {
        applyFields(tree.children[i], root_->child(first + i), *root_);
    }
    finishCreating();
}

void Scene::attached(Behaviour& behaviour) {
    behaviour.listIndex_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
    if (behaviour.kind() >= liveByKind_.size()) {
        liveByKind_.resize(std::max<std::size_t>(behaviour.kind(), BehaviourKind::count()) + 1);
    }
    ++liveByKind_[behaviour.kind()];
    unstarted_.push_back(&behaviour);
    ++startable_;
    uiOrder_.behaviourChanged(behaviour);
    if (!creatingFrom_.empty()) {
        creating_.push_back(&behaviour);
    } else {
        behaviour.onCreated();
    }
}

void Scene::destroy(GameObject& object) {
    if (!object.destroyRequested_ && &object != root_.get()) {
        object.destroyRequested_ = true;
        doomedObjects_.push_back(object.ref());
    }
}

void Scene::destroy(Behaviour& behaviour) {
    if (!behaviour.removeRequested_) {
        behaviour.removeRequested_ = true;
        doomedBehaviours_.push_back(&behaviour);
    }
}

GameObject* Scene::find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        return root_->find(nameOrPath);
    }
    for (std::size_t i = 0; i < root_->childCount(); ++i) {
        if (GameObject* found = root_->child(i).findInTree(nameOrPath)) {
            return found;
        }
    }
    return nullptr;
}

namespace {
void collectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (object.compareTag(tag)) {
        out.push_back(&object);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        collectTagged(object.child(i), tag, out);
    }
}
} // namespace

std::vector<GameObject*> Scene::findWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (std::size_t i = 0; i < root_->childCount(); ++i) {
        collectTagged(root_->child(i), tag, found);
    }
    return found;
}

// Behaviours created during this phase start in it too; ones on inactive objects wait.
void Scene::runStarts() {
    for (int pass = 0; pass < 16 && !unstarted_.empty(); ++pass) {
        // Nothing attached or made active since the last pass began: every waiting behaviour
        // is still on an inactive object, and this pass would start none.
        if (startable_ == startableAtLastPass_) {
            break;
        }
        startableAtLastPass_ = startable_;
        // Swapping keeps both lists' memory from frame to frame.
        std::vector<Ref<Behaviour>>& batch = startBatch_;
        batch.clear();
        std::swap(batch, unstarted_);
        bool progressed = false;
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            if (b == nullptr || b->removed_) {
                continue;
            }
            if (!b->gameObject().activeInHierarchy()) {
                unstarted_.push_back(b);
                continue;
            }
            b->started_ = true;
            progressed = true;
            b->onStart();
        }
        if (!progressed) {
            break;
        }
    }
}

void Scene::runUpdates() {
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->updates_ && b->started_ && !b->removed_ &&
            b->gameObject().activeInHierarchy()) {
            b->onUpdate();
        }
    }
}

void Scene::retire(Behaviour& b) {
    if (b.removed_) {
        return;
    }
    b.removed_ = true;
    b.onDestroyed();
    sequences_.stopAll(b);
    uiOrder_.behaviourChanged(b);
    behaviours_[b.listIndex_] = nullptr;
    --liveByKind_[b.kind()];
    firstVacancy_ = std::min(firstVacancy_, b.listIndex_);
}

void Scene::remove(GameObject& object) {
    for (const auto& b : object.behaviours()) {
        retire(*b);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        remove(object.child(i));
    }
}

bool Scene::hasRemovedAncestor(const GameObject& object) {
    for (const GameObject* p = object.parent_; p != nullptr; p = p->parent_) {
        if (p->removing_) {
            return true;
        }
    }
    return false;
}

// Removal may itself request more (a behaviour's onDestroyed destroying another object), so the
// queues are drained until they stay empty.
void Scene::runRemovals() {
    while (!doomedObjects_.empty() || !doomedBehaviours_.empty()) {
        std::vector<Ref<Behaviour>>& behaviours = removingBehaviours_;
        behaviours.clear();
        std::swap(behaviours, doomedBehaviours_);
        for (auto& ref : behaviours) {
            if (Behaviour* b = ref.get()) {
                GameObject& owner = b->gameObject();
                retire(*b);
                std::erase_if(owner.behaviours_, [b](const auto& p) { return p.get() == b; });
            }
        }
        std::vector<Ref<GameObject>>& objects = removingObjects_;
        objects.clear();
        std::swap(objects, doomedObjects_);
        for (auto& ref : objects) {
            if (GameObject* o = ref.get()) {
                remove(*o);
            }
        }
        // Each parent drops all its removed children in one pass; an object inside a removed
        // one goes with it.
        for (auto& ref : objects) {
            if (GameObject* o = ref.get()) {
                o->removing_ = true;
            }
        }
        std::vector<GameObject*>& parents = removingParents_;
        parents.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (o == nullptr || hasRemovedAncestor(*o)) {
                continue;
            }
            if (parents.empty() || parents.back() != o->parent_) {
                parents.push_back(o->parent_);
            }
        }
        std::sort(parents.begin(), parents.end());
        parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
        for (GameObject* parent : parents) {
            std::erase_if(parent->children_, [](const auto& c) { return c->removing_; });
            treeChanged(*parent);
        }
    }
    // Only the behaviours after the first one gone move up.
    if (firstVacancy_ < behaviours_.size()) {
        const auto from = behaviours_.begin() + static_cast<std::ptrdiff_t>(firstVacancy_);
        behaviours_.erase(std::remove(from, behaviours_.end(), nullptr), behaviours_.end());
        for (std::size_t i = firstVacancy_; i < behaviours_.size(); ++i) {
            behaviours_[i]->listIndex_ = i;
        }
    }
    firstVacancy_ = NoVacancy;
}

} // namespace engine
