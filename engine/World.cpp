/*
 * Owns the scene's objects and drives them through the frame, from activation callbacks to
 * freeing. Objects are built suspended, then Activate spreads the active state down the tree and
 * wakes components, which enter the frame lists and the start queue. Step advances the clocks,
 * then runs fixed steps, starts, updates, routines, late updates, destroys, rendering and
 * end-of-frame routines, in that order. Destruction is split: Destroy only marks and queues,
 * ProcessDestroys sends the callbacks and frees the memory. Flags and deferred compaction let
 * callbacks create, disable or destroy things while the lists are being walked.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Seconds compared in double with a little slack, so that 60 frames of 1/60 s count as 1 s.
constexpr double kTimeSlack = 1e-6;
// The longest frame Step accepts: a 2 s stall moves the clocks by only a third of a second.
constexpr double kMaxFrame = 1.0 / 3.0;

// Builds the text for failure logs. An unnamed routine whose owner is gone reads "routine of ?".
std::string Describe(const RoutineEntry& e) {
    std::string who = e.owner && e.owner->alive() ? e.owner->transform().Path() + " (" + e.owner->TypeName() + ")" : "?";
    return (e.name.empty() ? std::string("routine") : e.name) + " of " + who;
}
}  // namespace

// Only the first world makes itself current; a later one takes over through MakeCurrent or its
// first Step.
World::World() {
    if (!g_current) g_current = this;
}

World::~World() {
    tearingDown_ = true;
    // Routines first: their frames may hold handles into objects.
    for (auto& e : entries_)
        if (e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
    // The entries go before the objects because each keeps a link to its owner component.
    entries_.clear();
    byId_.clear();
    for (auto& slot : objects_) {
        if (!slot.object) continue;
        for (auto& c : slot.object->components_) {
            if (c->awoken_ && !c->destroying_) {
                // With this flag set, Enable and Destroy return early for the component while the
                // objects are being freed.
                c->destroying_ = true;
            }
        }
    }
    objects_.clear();
    if (g_current == this) g_current = nullptr;
}

// For callers that cannot go on without a world: it logs and terminates instead of returning.
// CurrentOrNull is the variant that can be tested.
World& World::Current() {
    if (!g_current) {
        Debug::LogError("World::Current no world exists");
        std::terminate();
    }
    return *g_current;
}
World* World::CurrentOrNull() { return g_current; }
void World::MakeCurrent() { g_current = this; }

// Builds the object with a plain transform as component 0, an index CloneHierarchy relies on. The
// object is linked either into its parent's children or into the roots, never both.
GameObject* World::CreateSuspended(std::string name, Transform* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = obj.get();
    // Serials only rise and slots are appended, so objects_ stays sorted by serial.
    // ProcessDestroys needs that order for its binary search.
    raw->serial_ = nextSerial_++;
    raw->suspended_ = true;
    auto t = std::make_unique<Transform>();
    raw->transform_ = t.get();
    t->owner_ = raw;
    raw->components_.push_back(std::move(t));
    objects_.push_back({raw->serial_, std::move(obj)});
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        parent->NoteShapeChange();
    } else {
        roots_.push_back(raw->transform_);
    }
    return raw;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    GameObject* o = CreateSuspended(std::move(name), parent);
    Activate(o);
    return o;
}

// Clears the suspended flag on the whole subtree before any callback runs. Were it cleared one
// object at a time, PropagateActive would find the children still suspended and leave them
// inactive.
void World::Activate(GameObject* root) {
    if (!root) return;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->suspended_ = false;
        for (Transform* c : o->transform_->children_) stack.push_back(&c->gameObject());
    }
    RefreshActive(*root);
}

// Takes the hierarchy out of the roots, so Find no longer reaches it, while objects_ still owns
// it. The prototype flag keeps PropagateActive from activating it even though the suspension is
// lifted.
void World::MakePrototype(GameObject* root) {
    if (!root) return;
    RemoveRoot(root->transform_);
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->prototype_ = true;
        o->suspended_ = false;
        for (Transform* c : o->transform_->children_) stack.push_back(&c->gameObject());
    }
}

void World::RemoveRoot(Transform* t) {
    auto it = std::find(roots_.begin(), roots_.end(), t);
    if (it != roots_.end()) roots_.erase(it);
}

// Recomputes the object and its descendants from the parent's current state. A root counts as
// having an active parent.
void World::RefreshActive(GameObject& object) {
    Transform* p = object.transform_->parent_;
    bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
    PropagateActive(object, parentActive);
}

// Callbacks are sent only to objects whose state really changes, parents before children. An
// object must pass every condition here, so one inactive ancestor switches off the whole branch
// below it.
void World::PropagateActive(GameObject& o, bool parentActive) {
    bool active = parentActive && o.activeSelf_ && !o.suspended_ && !o.prototype_ && !o.destroying_ && o.alive();
    if (active != o.activeInHierarchy_) {
        // Stored before the callbacks, so that code they run already sees the new state and a
        // nested refresh does not repeat the change.
        o.activeInHierarchy_ = active;
        o.transform_->NoteShapeChange();
        Ref<GameObject> self(&o);
        if (active) {
            // Indexing with a fresh size check lets an Awake add components. The loop ends early
            // if a callback deactivates the object again.
            for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
                Component& c = *o.components_[i];
                if (c.destroying_) continue;
                Wake(c);
                // Tested again after Wake, because Awake may have disabled the component,
                // deactivated the object or destroyed it.
                if (self && o.activeInHierarchy_ && c.enabled_) Enable(c);
            }
        } else {
            // Deactivating the object also stops its components' routines, unlike clearing a
            // component's enabled flag.
            for (std::size_t i = 0; i < o.components_.size(); ++i) Disable(*o.components_[i], true);
        }
        if (!self) return;
    }
    // Children follow; copy the list since callbacks may re-parent or destroy. Plain pointers do:
    // objects are freed only at the end of the frame's destroy pass, never inside a callback.
    const std::vector<Transform*>& now = o.transform_->children_;
    if (now.empty()) return;
    // Up to 16 children are copied to the stack, which spares an allocation; a 17th sends the
    // whole list to the heap.
    constexpr std::size_t kInline = 16;
    Transform* inlineCopy[kInline];
    std::vector<Transform*> heapCopy;
    Transform** children = inlineCopy;
    const std::size_t count = now.size();
    if (count > kInline) {
        heapCopy.assign(now.begin(), now.end());
        children = heapCopy.data();
    } else {
        std::copy(now.begin(), now.end(), inlineCopy);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Transform* c = children[i];
        // A child that an earlier callback moved to another parent is no longer this object's to
        // update.
        if (c->alive() && c->parent_ == o.transform_) PropagateActive(c->gameObject(), o.activeInHierarchy_);
    }
}

// Sends Awake once in a component's life. The flag is set before the call, so a nested activation
// from inside Awake cannot send it again.
void World::Wake(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    if (!c.registered_) {
        c.registered_ = true;
        c.callbacks_ = ComponentRegistry::CallbacksOf(c);
        const unsigned kinds[kFrameLists] = {kCallbackFixedUpdate, kCallbackUpdate, kCallbackLateUpdate};
        for (int k = 0; k < kFrameLists; ++k) {
            if (!(c.callbacks_ & kinds[k])) continue;
            FrameList& list = frameLists_[k];
            // The slot is the index the member is about to get, so it must be read before the
            // push.
            c.frameSlots_[k] = static_cast<int>(list.members.size());
            list.members.push_back(&c);
            list.state.push_back(FrameList::kSkipped);  // not live before Enable
        }
        if (c.callbacks_ & kCallbackApplicationQuit) quitList_.push_back(&c);
    }
    c.Awake();
}

// Marks the component live, queues its first Start and sends OnEnable. The frame lists still skip
// it until RunStarts has marked it started.
void World::Enable(Component& c) {
    if (c.live_ || c.destroying_) return;
    c.live_ = true;
    RefreshFrameState(c);
    // A component switched off and on before its Start can be queued twice; RunStarts drops the
    // second entry because started_ is set by then.
    if (!c.started_) pendingStart_.emplace_back(&c);
    c.OnEnable();
}

// Sends OnDisable only to a component that is live, so repeated calls are harmless. Routines are
// stopped even when it was not live, since a disabled component can still have some running.
void World::Disable(Component& c, bool stopRoutines) {
    if (c.live_) {
        c.live_ = false;
        RefreshFrameState(c);
        c.OnDisable();
    }
    if (stopRoutines) StopAllRoutines(&c);
}

// On an inactive object nothing is sent yet; the component gets its Awake when PropagateActive
// activates the owner.
void World::OnComponentAdded(GameObject& owner, Component& c) {
    if (!owner.activeInHierarchy_) return;
    Ref<Component> self(&c);
    Wake(c);
    if (self && owner.activeInHierarchy_ && c.enabled_) Enable(c);
}

// Before Awake the change needs no action, because activation reads the enabled flag itself.
// Disabling this way leaves the component's routines running.
void World::OnComponentEnabledChanged(Component& c) {
    if (!c.owner_ || !c.owner_->activeInHierarchy_ || !c.awoken_) return;
    if (c.enabled_)
        Enable(c);
    else
        Disable(c, false);
}

// Copies one object and then its children, recording each original and its copy in the map. Name,
// tag and own active flag are carried over but not the prototype flag, so copies of a prototype
// can be activated.
GameObject* World::CloneHierarchy(const GameObject& original, Transform* parent, CloneMap& map) {
    GameObject* copy = CreateSuspended(original.name_, parent);
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    map.Add(&original, copy);
    // The transform (or a subclass such as a rect transform) is the first component.
    for (std::size_t i = 0; i < original.components_.size(); ++i) {
        const Component& c = *original.components_[i];
        if (c.destroying_) continue;
        std::unique_ptr<Component> dup = ComponentRegistry::Clone(c);
        if (!dup) {
            Debug::LogError("World:Instantiate component " + c.TypeName() + " of " + original.transform_->Path() +
                            " cannot be copied");
            continue;
        }
        // The copied transform has to take over every link to the default one: the parent's child
        // list or the roots, and the object's own pointer.
        if (i == 0) {
            auto* t = dynamic_cast<Transform*>(dup.get());
            if (!t) continue;
            // Swap the fresh default transform for the copy, keeping the hierarchy links.
            t->parent_ = copy->transform_->parent_;
            if (t->parent_) {
                auto& sib = t->parent_->children_;
                std::replace(sib.begin(), sib.end(), copy->transform_, t);
            } else {
                std::replace(roots_.begin(), roots_.end(), copy->transform_, t);
            }
            t->owner_ = copy;
            copy->transform_ = t;
            Transform::NoteChange();
            // This assignment frees the default transform, so nothing may still point at it by
            // now.
            copy->components_[0] = std::move(dup);
            t->NoteShapeChange();
            map.Add(&c, t);
        } else {
            dup->owner_ = copy;
            map.Add(&c, dup.get());
            copy->components_.push_back(std::move(dup));
            copy->transform_->NoteShapeChange();
        }
    }
    // Runs after the swap, so that the children attach to the copied transform. Appending them in
    // order keeps the sibling order.
    for (Transform* child : original.transform_->children_) CloneHierarchy(child->gameObject(), copy->transform_, map);
    return copy;
}

// Copies first and remaps second, because a handle may point at an object further on in the
// hierarchy that has no copy yet. Handles to targets outside the hierarchy stay as they are.
GameObject* World::Clone(const GameObject& original) {
    CloneMap map;
    // Built as a root even when a parent was asked for: placing the copy under the original right
    // away would grow the child list that the recursion is walking.
    GameObject* copy = CloneHierarchy(original, nullptr, map);
    // Handles that pointed into the original hierarchy now point at the copies.
    std::vector<GameObject*> stack{copy};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) c->RemapReferences(map);
        for (Transform* t : o->transform_->children_) stack.push_back(&t->gameObject());
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    GameObject* copy = Clone(original);
    // A prototype's own world position is not kept; its copy is always attached with false here.
    // The parent is set before Activate, so Awake sees the final place in the hierarchy.
    if (parent) copy->transform_->SetParent(parent, worldPositionStays && !original.prototype_);
    Activate(copy);
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    GameObject* copy = Clone(original);
    if (parent) copy->transform_->SetParent(parent, false);
    copy->transform_->setPosition(position);
    copy->transform_->setRotation(rotation);
    Activate(copy);
    return copy;
}

// Marks and queues; the callbacks and the freeing wait for ProcessDestroys. An object that is dead
// or already marked is ignored, so it is not queued twice.
void World::Destroy(Object* object) {
    if (!object || !object->alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        // The whole subtree is marked but only its root is queued, since DestroyNow collects the
        // descendants again. The mark also keeps them from being activated in the meantime.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->destroying_ = true;
            for (Transform* t : o->transform_->children_) stack.push_back(&t->gameObject());
        }
        go->transform_->NoteShapeChange();
        pendingDestroy_.emplace_back(object);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroying_) return;
        // Other code reads an object's transform without a null check, so it may only go together
        // with its object.
        if (c->owner_ && c == c->owner_->transform_) {
            Debug::LogWarning("World:Destroy a transform cannot be destroyed alone: " + c->owner_->name());
            return;
        }
        c->destroying_ = true;
        if (c->owner_) c->owner_->transform_->NoteShapeChange();
        pendingDestroy_.emplace_back(object);
    }
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds <= 0.f) {
        Destroy(object);
        return;
    }
    // The due time is on the scaled clock: a delay of 2 asked for at game time 10 falls due at 12,
    // and a time scale of 0 holds it back.
    delayedDestroy_.push_back({Ref<GameObject>(object), gameTime_ + delaySeconds});
}

// Tears down a subtree in separate passes: every OnDisable comes before the first OnDestroy, and
// nothing is marked dead until all OnDestroy calls are through. The memory stays valid until
// ProcessDestroys frees it.
void World::DestroyNow(GameObject& root) {
    // Collect the subtree first: callbacks must not change what is being torn down.
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        for (Transform* t : o->transform_->children_) stack.push_back(&t->gameObject());
    }
    for (GameObject* o : all) {
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) Disable(*c, true);
    }
    for (GameObject* o : all)
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    for (GameObject* o : all) {
        for (auto& c : o->components_) Bury(*c);
        o->MarkDead();
        // The serial is noted instead of the pointer, because the slot is looked up by serial when
        // the object is freed.
        deadObjects_.push_back(o->serial_);
    }
    // Detach the root from its parent so the hierarchy never points at freed memory.
    Transform* t = root.transform_;
    t->NoteShapeChange();
    if (t->parent_) {
        auto& sib = t->parent_->children_;
        auto it = std::find(sib.begin(), sib.end(), t);
        if (it != sib.end()) sib.erase(it);
        t->parent_ = nullptr;
        t->MarkStale();
    } else {
        RemoveRoot(t);
    }
    updateListDirty_ = true;
}

// Marks the component dead and its frame list slots with it, but removes nothing, so the indices
// held by other members and by a running loop stay right.
void World::Bury(Component& c) {
    c.dead_ = true;
    c.live_ = false;
    c.MarkDead();
    if (!c.registered_) return;
    for (int k = 0; k < kFrameLists; ++k) {
        const int slot = c.frameSlots_[k];
        if (slot < 0) continue;
        FrameList& list = frameLists_[k];
        if (list.state[static_cast<std::size_t>(slot)] != FrameList::kDead) ++list.dead;
        list.state[static_cast<std::size_t>(slot)] = FrameList::kDead;
        // A negative slot makes RefreshFrameState pass over this list, so a later state change
        // cannot revive the dead entry.
        c.frameSlots_[k] = -1;
    }
    if (c.callbacks_ & kCallbackApplicationQuit) quitListDirty_ = true;
}

// The lists call a component only while it is live, started and not idle. This has to run after
// any of the three flags changes, since the loops read the stored state and not the component.
void World::RefreshFrameState(Component& c) {
    const std::uint8_t state = c.live_ && c.started_ && !c.idle_ ? FrameList::kRuns : FrameList::kSkipped;
    for (int k = 0; k < kFrameLists; ++k)
        if (const int slot = c.frameSlots_[k]; slot >= 0) frameLists_[k].state[static_cast<std::size_t>(slot)] = state;
}

// Closes the gaps in place and keeps the calling order. With states runs, dead, skipped, runs, the
// last two members move to slots 1 and 2, their stored slots follow, and three entries remain.
void World::CompactFrameList(int index) {
    FrameList& list = frameLists_[index];
    std::size_t kept = 0;
    for (std::size_t i = 0, n = list.members.size(); i < n; ++i) {
        // The state is tested before the member is touched, because a dead member's memory may
        // already be freed.
        if (list.state[i] == FrameList::kDead) continue;
        if (kept != i) {
            list.members[kept] = list.members[i];
            list.state[kept] = list.state[i];
            list.members[kept]->frameSlots_[index] = static_cast<int>(kept);
        }
        ++kept;
    }
    list.members.resize(kept);
    list.state.resize(kept);
    list.dead = 0;
}

// The state is read just before each call, so a member that is disabled or destroyed by an earlier
// one in the same pass is no longer called.
template <class Call>
void World::RunFrameList(FrameList& list, Call call) {
    // Members woken during the loop wait for the next frame; the vectors may grow meanwhile.
    for (std::size_t i = 0, n = list.members.size(); i < n; ++i)
        if (list.state[i] == FrameList::kRuns) call(list.members[i]);
}

// Runs in stages: due delayed destroys are queued, callbacks are sent for the queue, lists are
// cleaned, and memory is freed last.
void World::ProcessDestroys() {
    if (!delayedDestroy_.empty()) {
        // One pass that keeps the order of the waiting ones; Destroy never adds to this list. The
        // handles are read only once due: one gone early is dropped then, harmlessly.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < delayedDestroy_.size(); ++i) {
            DelayedDestroy& d = delayedDestroy_[i];
            if (gameTime_ + kTimeSlack >= d.at) {
                Destroy(d.object.get());
                continue;
            }
            if (kept != i) delayedDestroy_[kept] = std::move(d);
            ++kept;
        }
        delayedDestroy_.resize(kept);
    }
    if (pendingDestroy_.empty() && !updateListDirty_) return;
    // OnDestroy may destroy more; those go in this pass too.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        Object* obj = pendingDestroy_[i].get();
        // The target may have gone already, for instance a component whose object was torn down
        // earlier in this pass.
        if (!obj) continue;
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            DestroyNow(*go);
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            Disable(*c, true);
            if (c->awoken_) c->OnDestroy();
            Bury(*c);
            if (c->owner_) lostComponents_.push_back(c->owner_);
            updateListDirty_ = true;
        }
    }
    pendingDestroy_.clear();
    if (updateListDirty_) {
        // The frame lists pass over their torn-down members by flag, without reading them, so
        // they are closed up only once those are a quarter of the list.
        for (int k = 0; k < kFrameLists; ++k)
            if (frameLists_[k].dead > 0 && frameLists_[k].dead * 4 >= frameLists_[k].members.size()) CompactFrameList(k);
        // Must come before any memory is freed, as the test reads dead_ from the components
        // themselves.
        if (quitListDirty_) {
            quitList_.erase(std::remove_if(quitList_.begin(), quitList_.end(), [](const Component* c) { return c->dead_; }),
                            quitList_.end());
            quitListDirty_ = false;
        }
        // Free the memory: components removed from live objects, then dead objects.
        for (GameObject* o : lostComponents_) {
            if (!o->alive()) continue;  // freed with its object below
            auto& cs = o->components_;
            cs.erase(std::remove_if(cs.begin(), cs.end(), [](const std::unique_ptr<Component>& c) { return c->dead_; }),
                     cs.end());
        }
        lostComponents_.clear();
        std::vector<std::unique_ptr<GameObject>> freed;
        if (!deadObjects_.empty()) {
            // The slots are found by serial, then the list is closed up in one pass.
            for (std::uint64_t serial : deadObjects_) {
                auto it = std::lower_bound(objects_.begin(), objects_.end(), serial,
                                           [](const ObjectSlot& s, std::uint64_t v) { return s.serial < v; });
                if (it != objects_.end() && it->serial == serial && it->object) {
                    freed.push_back(std::move(it->object));
                    ++freedSlots_;
                }
            }
            deadObjects_.clear();
            // Moving every later slot down each frame cost more than the frees; lookups pass
            // over the empty slots until there are enough of them.
            if (freedSlots_ * 4 >= objects_.size()) {
                objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const ObjectSlot& s) { return !s.object; }),
                               objects_.end());
                freedSlots_ = 0;
            }
        }
        freed.clear();
        graveyard_.clear();
        updateListDirty_ = false;
    }
}

// Turns the frame's scaled time into whole fixed steps and carries the rest over. With a step of
// 0.02 s, a frame of 0.05 s runs two steps and leaves 0.01 s for the next frame.
void World::FixedSteps() {
    if (Time::timeScale <= 0.f) return;
    fixedAccumulator_ += Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    int guard = 0;
    float frameDelta = Time::deltaTime;
    while (fixedAccumulator_ + kTimeSlack >= step && guard++ < 16) {
        fixedAccumulator_ -= step;
        Time::inFixedTimeStep = true;
        // Code run inside a step reads the fixed step as its delta; the frame's own value is put
        // back after each step.
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        RunFrameList(frameLists_[kFixedList], [](Component* c) { c->FixedUpdate(); });
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->AfterFixedStep(*this);
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
    }
    // After 16 steps any backlog above one step is dropped, so slow frames cannot pile up work. A
    // scaled frame of 0.4 s at 0.02 s per step runs 0.32 s and discards 0.08 s.
    if (fixedAccumulator_ > step) fixedAccumulator_ = 0.0;
}

// The size is read anew each round, so a component enabled by another's Start gets its own in the
// same pass. One that is disabled at this point is dropped, and Enable queues it again later.
void World::RunStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || !c->live_) continue;
        // Set before Start, so that the component joins this frame's Update pass. Its first
        // FixedUpdate waits for a later frame, because the fixed steps have already run.
        c->started_ = true;
        RefreshFrameState(*c);
        c->Start();
    }
    pendingStart_.clear();
}

void World::Step(float unscaledDeltaTime) {
    MakeCurrent();
    // A negative duration counts as zero, so the clocks never run backwards.
    double dt = std::clamp(static_cast<double>(unscaledDeltaTime), 0.0, kMaxFrame);
    double scaled = dt * Time::timeScale;
    // Time is summed in double and only then narrowed to float for the Time fields, so rounding
    // does not build up over a long run.
    realTime_ += dt;
    gameTime_ += scaled;
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(dt);
    Time::deltaTime = static_cast<float>(scaled);
    Time::time = static_cast<float>(gameTime_);
    Time::unscaledTime = static_cast<float>(realTime_);

    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->BeginFrame(*this);
    FixedSteps();
    RunStarts();
    RunFrameList(frameLists_[kUpdateList], [](Component* c) { c->Update(); });
    RunRoutines();
    RunFrameList(frameLists_[kLateList], [](Component* c) { c->LateUpdate(); });
    // Comes before Render, so objects destroyed during this frame's updates are gone from the
    // picture.
    ProcessDestroys();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Render(*this);
    RunEndOfFrame();
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->EndFrame(*this);
    // Finished entries are removed only here, when none of the routine loops in this frame is
    // walking the list any more.
    CompactRoutines();
}

void World::ApplicationQuit() {
    for (std::size_t i = 0; i < quitList_.size(); ++i) {
        Component* c = quitList_[i];
        // Torn-down members stay in the list until ProcessDestroys cleans it, so they are filtered
        // out here.
        if (!c->dead_ && c->alive() && c->awoken_) c->OnApplicationQuit();
    }
}

GameObject* World::Find(std::string_view name) const {
    // Hierarchy order: roots in order, depth first. While a scene loads, objects later in the file
    // are built but not yet activated; they count as active when they are about to be, so a
    // component's Awake can find any active object of the scene.
    std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& o = t->gameObject();
        bool active = o.activeInHierarchy_;
        // A suspended object counts when it and each ancestor are either active or suspended with
        // their own flag on. One ancestor switched off by itself hides the object.
        if (!active && o.suspended_ && o.activeSelf_) {
            active = true;
            for (Transform* p = t->parent_; p && active; p = p->parent_) {
                const GameObject& po = p->gameObject();
                active = po.activeInHierarchy_ || (po.suspended_ && po.activeSelf_);
            }
        }
        // Skipping before the children are pushed leaves out the whole branch below an inactive
        // object.
        if (!active || o.destroying_) continue;
        if (o.name_ == name && o.alive()) return &o;
        // Pushed in reverse, so that the first child is popped and searched first.
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

// Results come in creation order, not hierarchy order. Unlike Find, this does not count suspended
// objects as active.
std::vector<GameObject*> World::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& slot : objects_)
        if (const GameObject* o = slot.object.get(); o && !o->prototype_ && o->activeInHierarchy_ && o->alive() && o->tag_ == tag)
            out.push_back(slot.object.get());
    return out;
}

// ---- Routines ----

RoutineHandle World::StartRoutine(Component* owner, Routine routine, std::string name) {
    // From here on this function owns the coroutine frame, so each way out must either destroy it
    // or store it in an entry.
    auto handle = routine.Release();
    if (!handle) return {};
    if (!owner || !owner->alive() || owner->destroying_ || !owner->owner_ || !owner->owner_->activeInHierarchy_) {
        // A routine cannot start on an inactive object.
        Debug::LogWarning("World:StartRoutine " + (name.empty() ? std::string("routine") : name) +
                          " not started: its component is not active");
        handle.destroy();
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->handle = handle;
    entry->owner = owner;
    entry->name = std::move(name);
    handle.promise().entry = entry.get();
    RoutineEntry* raw = entry.get();
    entries_.push_back(std::move(entry));
    byId_[raw->id] = raw;
    owner->routines_.push_back(raw->id);
    // Holds the id and not the entry, so it stays usable even if the routine finishes during the
    // resume below.
    RoutineHandle result(raw->id);
    // The body runs up to its first wait right here, before the caller gets the handle.
    ResumeRoutine(*raw);
    return result;
}

// Runs the routine to its next wait. The old wait is cleared first, so what stands in the entry
// afterwards was set by this step.
void World::ResumeRoutine(RoutineEntry& e) {
    if (e.done || !e.handle) return;
    e.wait = WaitKind::None;
    e.predicate = nullptr;
    e.running = true;
    e.handle.resume();
    e.running = false;
    // A stop asked for while the step was running is carried out now, when the frame is suspended
    // and may be destroyed.
    if (e.handle.done() || e.stopped) FinishRoutine(e);
}

// Ends a routine whether it completed, failed or was stopped. The entry itself stays in the list,
// marked done, until CompactRoutines, so references held by callers remain valid.
void World::FinishRoutine(RoutineEntry& e) {
    if (e.done) return;
    e.done = true;
    if (e.handle) {
        if (auto failure = e.handle.promise().failure) {
            try {
                // Rethrowing is the way to get at the message of a stored exception; it is caught
                // right here and goes no further than the log.
                std::rethrow_exception(failure);
            } catch (const std::exception& ex) {
                Debug::LogError("Routine failed: " + Describe(e) + ": " + ex.what());
            } catch (...) {
                Debug::LogError("Routine failed: " + Describe(e));
            }
        }
        e.handle.destroy();
        e.handle = {};
    }
    e.predicate = nullptr;
    // Removed before the waiters resume, so they already see this routine as not running.
    byId_.erase(e.id);
    if (e.owner && e.owner->alive()) {
        auto& r = e.owner->routines_;
        r.erase(std::remove(r.begin(), r.end(), e.id), r.end());
    }
    // Routines that waited for this one go on at once.
    auto range = waiters_.equal_range(e.id);
    // The ids are copied and the entries erased first, because a resumed waiter may register new
    // waits and change the map.
    std::vector<std::uint64_t> waiting;
    for (auto it = range.first; it != range.second; ++it) waiting.push_back(it->second);
    waiters_.erase(e.id);
    for (std::uint64_t w : waiting) {
        // Looked up again for each waiter, since one resumed earlier may have stopped this one or
        // it may be waiting for something else by now.
        auto it = byId_.find(w);
        if (it != byId_.end() && it->second->wait == WaitKind::Routine && it->second->awaited == e.id && !it->second->running)
            ResumeRoutine(*it->second);
    }
}

// An unknown id means the routine has finished, so stopping it again does nothing. Routines
// waiting for a stopped one go on, as they do after a normal end.
void World::StopRoutine(std::uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    RoutineEntry& e = *it->second;
    // A coroutine frame must not be destroyed while its body is executing, which is the case when
    // a routine stops itself.
    if (e.running) {
        // It finishes its current step and ends at its next wait.
        e.stopped = true;
        return;
    }
    FinishRoutine(e);
}

void World::StopAllRoutines(Component* owner) {
    if (!owner) return;
    // A copy is needed because FinishRoutine erases ids from the owner's list during the loop.
    std::vector<std::uint64_t> ids = owner->routines_;
    for (std::uint64_t id : ids) StopRoutine(id);
}

// A routine stopped in the middle of its own step already reports false, though its frame still
// exists.
bool World::IsRoutineRunning(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->stopped;
}

void World::AddRoutineWaiter(std::uint64_t awaited, std::uint64_t waiter) { waiters_.emplace(awaited, waiter); }

// Resumes the routines whose wait is over, in the order they were started. Those started during
// the pass lie beyond n and are left for a later frame.
void World::RunRoutines() {
    const int frame = Time::frameCount;
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
        // Entries are held by pointer, so this reference survives when a resumed routine starts
        // others and the vector grows.
        RoutineEntry& e = *entries_[i];
        // A wait armed in frame 10 is first looked at in frame 11, so a routine gets no second
        // turn here in the same frame.
        if (e.done || e.running || e.armedFrame >= frame) continue;
        bool go = false;
        switch (e.wait) {
            case WaitKind::Frame: go = true; break;
            case WaitKind::Seconds: go = gameTime_ + kTimeSlack >= e.until; break;
            case WaitKind::RealSeconds: go = realTime_ + kTimeSlack >= e.until; break;
            case WaitKind::Until:
                try {
                    // A wait without a predicate counts as fulfilled.
                    go = !e.predicate || e.predicate();
                } catch (const std::exception& ex) {
                    Debug::LogError("Routine failed: " + Describe(e) + ": " + ex.what());
                    FinishRoutine(e);
                    continue;
                }
                break;
            // Waits for another routine or for the end of the frame are not polled; FinishRoutine
            // and RunEndOfFrame resume those.
            default: break;
        }
        if (go) ResumeRoutine(e);
    }
}

// The ids are gathered before anything resumes, so a routine that waits for the end of the frame
// again gets its next turn in the next frame and cannot loop here forever.
void World::RunEndOfFrame() {
    std::vector<std::uint64_t> due;
    for (auto& e : entries_)
        if (!e->done && e->wait == WaitKind::EndOfFrame) due.push_back(e->id);
    for (std::uint64_t id : due) {
        auto it = byId_.find(id);
        if (it != byId_.end() && it->second->wait == WaitKind::EndOfFrame && !it->second->running) ResumeRoutine(*it->second);
    }
}

void World::CompactRoutines() {
    // byId_ holds only unfinished routines, so equal sizes mean there is nothing to remove.
    if (entries_.size() == byId_.size()) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<RoutineEntry>& e) { return e->done; }),
                   entries_.end());
}

// ---- Free functions ----

void Destroy(Object* object) {
    // Without a current world the call does nothing.
    if (World* w = World::CurrentOrNull()) w->Destroy(object);
}
void Destroy(GameObject* object, float delaySeconds) {
    if (World* w = World::CurrentOrNull()) w->Destroy(object, delaySeconds);
}
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    // The copy is made in the world that owns the original, which need not be the current one.
    return original.world().Instantiate(original, parent, worldPositionStays);
}
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return original.world().Instantiate(original, position, rotation, parent);
}

}  // namespace engine
