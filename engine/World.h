#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace engine {

class World;

// An engine service that lives beside the objects of a world (physics, rendering, input ...)
// and is called at its points of the frame.
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void BeginFrame(World&) {}      // before the fixed steps: input snapshot and the like
    virtual void AfterFixedStep(World&) {}  // trigger detection
    virtual void Render(World&) {}
    virtual void EndFrame(World&) {}        // after the end-of-frame routines
};

// Maps originals to copies while a hierarchy is cloned.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // Points the handle at the copy of its target when the target was cloned too.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.get())
            if (Object* copy = Find(target)) ref = dynamic_cast<T*>(copy);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// The running scene: owns every object and drives the frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();
    void MakeCurrent();

    // A new active root object (or child of parent); callbacks run at once.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // A new object whose components get no callbacks until Activate is called on its root;
    // loaders build whole hierarchies this way so that Awake sees complete objects.
    GameObject* CreateSuspended(std::string name, Transform* parent = nullptr);
    void Activate(GameObject* root);
    // Turns a suspended hierarchy into a template prototype: kept, never updated, only cloned.
    void MakePrototype(GameObject* root);

    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // Deferred to the end of the frame's update phase; twice or null is harmless.
    void Destroy(Object* object);
    void Destroy(GameObject* object, float delaySeconds);

    // One frame of the given real duration (the time scale applies).
    void Step(float unscaledDeltaTime);
    void ApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindWithTag(std::string_view tag) const;
    const std::vector<Transform*>& roots() const { return roots_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::size_t objectCount() const { return objects_.size() - freedSlots_; }
    double gameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }

    // Routines (components call these through StartCoroutine and friends).
    RoutineHandle StartRoutine(Component* owner, Routine routine, std::string name);
    void StopRoutine(std::uint64_t id);
    void StopAllRoutines(Component* owner);
    bool IsRoutineRunning(std::uint64_t id) const;
    std::size_t runningRoutines() const { return byId_.size(); }
    void AddRoutineWaiter(std::uint64_t awaited, std::uint64_t waiter);

    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;
    template <class T>
    T& AddService(std::unique_ptr<T> service);

    // Internal: component life-cycle hooks used by GameObject and Component.
    void OnComponentAdded(GameObject& owner, Component& component);
    void OnComponentEnabledChanged(Component& component);
    void RefreshActive(GameObject& object);
    // The component's live, started or idle state changed: the frame loops follow.
    void RefreshFrameState(Component& component);

private:
    friend class GameObject;
    friend class Transform;
    void PropagateActive(GameObject& object, bool parentActive);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component, bool stopRoutines);
    void FixedSteps();
    void RunStarts();
    void RunRoutines();
    void RunEndOfFrame();
    void ProcessDestroys();
    void ResumeRoutine(RoutineEntry& entry);
    void FinishRoutine(RoutineEntry& entry);
    void CompactRoutines();
    void DestroyNow(GameObject& object);
    GameObject* CloneHierarchy(const GameObject& original, Transform* parent, CloneMap& map);
    GameObject* Clone(const GameObject& original);
    void RemoveRoot(Transform* t);

    // Every object in creation order; the serials find an object's slot without touching it.
    struct ObjectSlot {
        std::uint64_t serial;
        std::unique_ptr<GameObject> object;
    };
    std::vector<ObjectSlot> objects_;
    // Slots whose object is freed; the list is closed up once they are a quarter of it.
    std::size_t freedSlots_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::vector<Transform*> roots_;
    // Awoken components that override a frame callback, in the order they woke, each with a flag
    // that says whether the loop calls it: members that are disabled, not yet started, idle or
    // torn down are passed over without touching them. Torn-down members leave the list only
    // once they make up a good share of it, so a frame with a few destroys does not walk it all.
    struct FrameList {
        enum State : std::uint8_t { kSkipped, kRuns, kDead };
        std::vector<Component*> members;
        std::vector<std::uint8_t> state;
        std::size_t dead = 0;
    };
    enum FrameListIndex { kFixedList, kUpdateList, kLateList, kFrameLists };
    FrameList frameLists_[kFrameLists];
    template <class Call>
    void RunFrameList(FrameList& list, Call call);
    void CompactFrameList(int index);
    std::vector<Component*> quitList_;
    bool quitListDirty_ = false;                  // a member of the quit list was torn down
    std::vector<GameObject*> lostComponents_;     // live objects that had components destroyed
    std::vector<std::uint64_t> deadObjects_;      // serials of objects torn down this frame
    void Bury(Component& component);
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    bool updateListDirty_ = false;
    std::vector<std::unique_ptr<Component>> graveyard_;  // replaced components, freed after compaction

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    std::unordered_map<std::uint64_t, RoutineEntry*> byId_;
    std::unordered_multimap<std::uint64_t, std::uint64_t> waiters_;
    std::uint64_t nextRoutineId_ = 1;

    std::vector<std::unique_ptr<WorldService>> services_;
    std::unordered_map<std::type_index, WorldService*> serviceByType_;

    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& slot : objects_) {
        const GameObject* o = slot.object.get();
        if (!o || o->prototype_ || (!includeInactive && !o->activeInHierarchy_) || !o->alive()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& slot : objects_) {
        const GameObject* o = slot.object.get();
        if (!o || o->prototype_ || (!includeInactive && !o->activeInHierarchy_) || !o->alive()) continue;
        o->GetComponents<T>(out);
    }
    return out;
}

template <class T>
T& World::Service() {
    if (T* s = FindService<T>()) return *s;
    return AddService(std::make_unique<T>());
}

template <class T>
T* World::FindService() const {
    auto it = serviceByType_.find(std::type_index(typeid(T)));
    return it == serviceByType_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T& World::AddService(std::unique_ptr<T> service) {
    T* raw = service.get();
    serviceByType_[std::type_index(typeid(T))] = raw;
    services_.push_back(std::move(service));
    return *raw;
}

// Unity-style free functions on the current world.
void Destroy(Object* object);
void Destroy(GameObject* object, float delaySeconds);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
