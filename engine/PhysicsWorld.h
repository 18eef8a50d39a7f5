#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Bounds.h"
#include "engine/Collider.h"
#include "engine/Quaternion.h"
#include "engine/RaycastHit.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {

// The colliders of one world: ray queries and trigger contacts.
//
// Colliders are bucketed in a uniform grid over x and y (the map plane; probes run along z, so a
// probe looks at one bucket). Nothing tells us when a transform moves, so every query first
// compares each collider's transform, and once each the ancestors they share, with what they were
// when last measured, and measures again only what changed; a collider moved, scaled,
// re-parented, enabled or disabled is therefore seen by the very next query. Should Transform
// offer a static changeCount() of all pose and parent writes, a query after no change at all
// skips this check.
class PhysicsWorld : public WorldService {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance);

    // Trigger enter and exit after every fixed step.
    void AfterFixedStep(World& world) override;

    // Called by colliders on enable, disable and shape changes. With notify, ending contacts
    // are reported to both objects at once (never into an object being destroyed).
    void Register(Collider& c);
    void Unregister(Collider& c, bool notify);
    void Invalidate(Collider& c);

    int colliderCount() const { return live_; }
    // Side of a grid bucket in world units.
    static constexpr float kCellSize = 2.f;

private:
    // What a transform was when last looked at.
    struct Pose {
        const Transform* parent = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool Matches(const Transform& t) const;
        void Take(const Transform& t);
    };
    // An ancestor of some collider's object, shared by all colliders below it.
    struct Node {
        const Transform* t = nullptr;  // null: a free node
        std::shared_ptr<LifeToken> life;
        Pose pose;
        int parentNode = -1;
        int refs = 0;
        std::uint32_t changedAt = 0;
    };
    // The collider's own transform, checked by every query; kept apart from the entries so the
    // check walks one compact array.
    struct Watch {
        const Transform* t = nullptr;  // null: a free slot
        Pose pose;
        int parentNode = -1;
        std::uint32_t measuredAt = 0;
        bool dirty = true;
    };
    struct Entry {
        Collider* collider = nullptr;  // null: a free slot
        GameObject* object = nullptr;  // the collider's object, so contact checks need not reach it
        std::uint32_t id = 0;
        std::uint32_t stamp = 0;
        bool trigger = false;  // the collider's isTrigger, so the contact pass need not reach it
        enum class Place : std::uint8_t { None, Grid, Big } place = Place::None;
        int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
        ColliderShape shape;
    };
    struct Pair {
        std::uint32_t idA, idB;
        Ref<Collider> a, b;
        bool entered = false;
        std::uint32_t seenAt = 0;  // the contact pass that last found the two touching
    };
    struct Contact {
        Ref<Collider> a, b;
        std::uint64_t key;
    };

    void Refresh();
    void Measure(int slot);
    int Acquire(const Transform* t);
    void Release(int node);
    void NextStamp();
    void Place(int slot);
    void Unplace(int slot);
    // The bucket of a cell, made when missing; FindBucket gives null for a missing one.
    std::vector<int>& Bucket(int cx, int cy);
    std::vector<int>* FindBucket(int cx, int cy) {
        if (static_cast<unsigned>(cx - denseX0_) < static_cast<unsigned>(denseW_) &&
            static_cast<unsigned>(cy - denseY0_) < static_cast<unsigned>(denseH_))
            return &dense_[static_cast<std::size_t>((cy - denseY0_) * denseW_ + (cx - denseX0_))];
        if (cells_.empty()) return nullptr;
        auto it = cells_.find(Key(cx, cy));
        return it == cells_.end() ? nullptr : &it->second;
    }
    void GrowDense(int cx, int cy);
    static std::uint64_t Key(int cx, int cy) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cy);
    }
    static bool Usable(const Entry& e);
    // Calls visit(slot) for every collider whose buckets the ray crosses, nearest bucket first;
    // visit returns the distance beyond which further buckets are of no interest.
    template <class Visit>
    void Traverse(Vector3 origin, Vector3 dir, float maxDistance, Visit&& visit);
    void Deliver(bool enter, Collider& self, Collider& other);
    void DeliverTo(bool enter, Collider& receiver, Collider& other);

    std::vector<Entry> entries_;
    std::vector<Watch> watch_;
    std::vector<Node> nodes_;
    std::vector<int> freeNodes_;
    std::unordered_map<const Transform*, int> nodeOf_;
    std::uint32_t epoch_ = 1;
    std::uint64_t seenChanges_ = 0;
    bool anyDirty_ = false;
    std::vector<int> free_;
    std::vector<int> big_;
    // The buckets of a window of cells round the colliders are kept in one array, found by index;
    // cells outside it (a window grows up to a limit) in a hash map.
    std::vector<std::vector<int>> dense_;
    int denseX0_ = 0, denseY0_ = 0, denseW_ = 0, denseH_ = 0;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::uint32_t contactStep_ = 0;  // counts the contact passes; a pair seen in one keeps its number
    // Buffers of the contact pass, kept so that a step allocates nothing.
    struct Touch {
        std::uint64_t key;
        int a, b;
    };
    std::vector<Touch> touches_;
    std::vector<Contact> ended_;
    std::vector<std::uint64_t> begun_;
    // The pairs each collider is in, so that removing one collider does not walk every pair.
    std::unordered_map<std::uint32_t, std::vector<std::uint64_t>> pairsOf_;
    void LinkPair(std::uint64_t key, std::uint32_t a, std::uint32_t b);
    void UnlinkPair(std::uint64_t key, std::uint32_t a, std::uint32_t b);
    Bounds gridBox_;  // covers every collider in the grid; only ever grows
    bool gridBoxEmpty_ = true;
    std::uint32_t nextId_ = 1;
    std::uint32_t stamp_ = 0;
    int live_ = 0;
};

}  // namespace engine
