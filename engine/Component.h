#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
class FieldReader;
class CloneMap;

// Base of every behaviour attached to a game object.
class Component : public Object {
public:
    Component() = default;
    // Copies take the component's settings only: the owner, routines and life cycle start anew.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;  // inline, in GameObject.h
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // Life-cycle callbacks, called by the world.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    // Reads the component's own fields from its JSON description.
    virtual void ReadFields(const FieldReader& fields) {}
    // After a clone: point handles that referred into the original hierarchy at the copies.
    virtual void RemapReferences(const CloneMap& map) {}

    // Routines. Starting one runs it at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    int RunningRoutineCount() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Idle: its Update, FixedUpdate and LateUpdate are passed over until it is no longer idle. For
    // components that can tell cheaply that their frame callbacks would do nothing.
    void SetIdle(bool idle);
    bool idle() const { return idle_; }

    // Name under which the component type is registered ("" for unregistered types).
    std::string TypeName() const;
    bool started() const { return started_; }
    // Whether the component's type may do something in the callback (a ComponentCallback); true
    // until the component is first awake.
    bool Overrides(unsigned callback) const { return !registered_ || (callbacks_ & callback) != 0; }
    // Destroy was called on it this frame.
    bool isDestroying() const { return destroying_; }

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;        // OnEnable has run and OnDisable has not
    bool awoken_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool registered_ = false;  // in the world's callback lists
    bool dead_ = false;        // torn down by the world; freed once the lists are compacted
    bool idle_ = false;        // see SetIdle
    unsigned callbacks_ = 0;   // the frame callbacks its type overrides
    int frameSlots_[3] = {-1, -1, -1};  // its places in the world's fixed, update and late lists
    std::vector<std::uint64_t> routines_;
};

}  // namespace engine

// GameObject.h defines the template members above once GameObject is complete.
#include "engine/GameObject.h"
