#pragma once

#include "engine/ContactSystem.h"
#include "engine/GameObject.h"
#include "engine/SequenceRunner.h"
#include "engine/ui/UiOrder.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Engine;
struct Template;
struct ObjectDescription;

// One loaded scene: its object tree, its behaviours, sequences and contacts, and the phases of
// a frame that the engine runs on it in order.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    SequenceRunner& sequences() { return sequences_; }
    ContactSystem& contacts() { return contacts_; }
    // The user interface canvases, in creation order.
    std::vector<Ref<Canvas>>& canvases() { return canvases_; }
    // The cameras, in creation order; kept so that finding the main one walks no tree.
    std::vector<Ref<Camera>>& cameras() { return cameras_; }
    // The hidden object that owns the top-level objects.
    GameObject& root() { return *root_; }
    // The interface's objects in draw order, kept between frames.
    UiOrder& uiOrder() { return uiOrder_; }
    // An object became active in the hierarchy.
    void becameActive() { ++startable_; }
    // The children or the active flag of the object changed.
    void treeChanged(const GameObject& at) { uiOrder_.changedAt(at); }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // The template's tree at a world position and rotation, under parent (nullptr: top level).
    GameObject& instantiate(const Template& t, Vec3 position, float rotation,
                            GameObject* parent = nullptr);
    // The template's tree keeping the template's own local position, rotation and scale.
    GameObject& instantiate(const Template& t, GameObject* parent = nullptr);
    // Builds a scene file's top-level objects.
    void populate(const Template& sceneTemplate);
    // Removes the object with its children, or one behaviour, at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Behaviour& behaviour);

    // The first object with this name anywhere in the scene (depth first), active or not;
    // a path "A/B" looks up B under the first top-level A.
    GameObject* find(std::string_view nameOrPath);
    std::vector<GameObject*> findWithTag(std::string_view tag);
    // How many behaviours of exactly this class (a BehaviourKind number) the scene holds, the
    // ones waiting for removal among them: a search for a rare, final class can stop at 0.
    std::uint32_t liveCount(std::uint32_t kind) const {
        return kind < liveByKind_.size() ? liveByKind_[kind] : 0;
    }

    // Frame phases, in the order the engine calls them.
    void runStarts();
    void runUpdates();
    void resumeSequences() { sequences_.resumeTimed(); }
    void runContacts() { contacts_.step(); }
    void resumeEndOfFrame() { sequences_.resumeEndOfFrame(); }
    void runRemovals();

  private:
    friend class GameObject;
    struct Placement {
        Vec3 position;
        float rotation;
    };
    GameObject& instantiatePlaced(const Template& t, GameObject* parent,
                                  const Placement* placement);
    GameObject& build(const ObjectDescription& desc, GameObject* parent);
    void finishCreating();
    void applyFields(const ObjectDescription& desc, GameObject& object, GameObject& templateRoot);
    void attached(Behaviour& behaviour);
    void remove(GameObject& object);
    static bool hasRemovedAncestor(const GameObject& object);
    void retire(Behaviour& behaviour);

    Engine* engine_;
    std::string name_;
    SequenceRunner sequences_;
    ContactSystem contacts_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Camera>> cameras_;
    UiOrder uiOrder_;
    // One copy of each name that objects built from templates bear, which they refer to; it
    // goes after them.
    std::set<std::string, std::less<>> objectNames_;
    std::unique_ptr<GameObject> root_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::uint32_t> liveByKind_;
    // The first place in behaviours_ that a removal emptied this frame.
    static constexpr std::size_t NoVacancy = static_cast<std::size_t>(-1);
    std::size_t firstVacancy_ = NoVacancy;
    std::vector<Ref<Behaviour>> unstarted_;
    // Counts what may let a waiting behaviour start (an attach, an object becoming active),
    // and its value when the last pass of starts began.
    std::uint64_t startable_ = 1;
    std::uint64_t startableAtLastPass_ = 0;
    std::vector<Ref<GameObject>> doomedObjects_;
    std::vector<Ref<Behaviour>> doomedBehaviours_;
    // Scratch lists of the phases, kept so that their memory is reused.
    std::vector<Ref<Behaviour>> startBatch_;
    std::vector<Ref<GameObject>> removingObjects_;
    std::vector<Ref<Behaviour>> removingBehaviours_;
    std::vector<GameObject*> removingParents_;
    // Behaviours built by an instantiate in progress wait here for their fields before onCreated.
    std::vector<Behaviour*> creating_;
    std::vector<std::size_t> creatingFrom_;
    bool tearingDown_ = false;
};

} // namespace engine
