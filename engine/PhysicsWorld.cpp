#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Colliders spanning more buckets than this, or lying far out, are tested by every query instead.
constexpr int kMaxBuckets = 64;
constexpr float kFarOut = 1e6f;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Entry distance of the ray into an axis-aligned box; a ray starting inside does not hit it.
bool RayBox(const Bounds& box, Vector3 o, Vector3 d, float& t) {
    Vector3 lo = box.min(), hi = box.max();
    float tmin = -kInf, tmax = kInf;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float inv = 1.f / d[i];
        float t1 = (lo[i] - o[i]) * inv, t2 = (hi[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmin < 0.f) return false;
    t = tmin;
    return true;
}

// d is of unit length.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float& t) {
    Vector3 m = o - c;
    float b = Vector3::Dot(m, d);
    float cc = Vector3::Dot(m, m) - r * r;
    if (cc < 0.f || (cc > 0.f && b > 0.f)) return false;
    float disc = b * b - cc;
    if (disc < 0.f) return false;
    t = std::max(0.f, -b - std::sqrt(disc));
    return true;
}

float SegmentPointSqr(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len = Vector3::Dot(ab, ab);
    float s = len > 0.f ? std::clamp(Vector3::Dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
    return (a + ab * s - p).sqrMagnitude();
}

float SegmentSegmentSqr(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= 1e-12f && e <= 1e-12f) return r.sqrMagnitude();
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
            s = denom > 0.f ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return (p1 + d1 * s - (p2 + d2 * t)).sqrMagnitude();
}

// Squared distance of a segment to a box: convex along the segment, so a ternary search finds it.
float SegmentBoxSqr(Vector3 a, Vector3 b, const Bounds& box) {
    float lo = 0.f, hi = 1.f;
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3.f, m2 = hi - (hi - lo) / 3.f;
        if (box.SqrDistance(Vector3::LerpUnclamped(a, b, m1)) < box.SqrDistance(Vector3::LerpUnclamped(a, b, m2)))
            hi = m2;
        else
            lo = m1;
    }
    return box.SqrDistance(Vector3::LerpUnclamped(a, b, (lo + hi) * 0.5f));
}

bool RayCapsule(const ColliderShape& s, Vector3 o, Vector3 d, float& t) {
    const float r2 = s.radius * s.radius;
    if (SegmentPointSqr(s.a, s.b, o) < r2) return false;
    // The capsule is its side wall and two end spheres; the first of them the ray meets is the hit.
    float best = kInf, ts;
    if (RaySphere(s.a, s.radius, o, d, ts)) best = ts;
    if (RaySphere(s.b, s.radius, o, d, ts)) best = std::min(best, ts);
    Vector3 ba = s.b - s.a, oa = o - s.a;
    float baba = Vector3::Dot(ba, ba);
    if (baba > 1e-12f) {
        float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
        float A = baba - bard * bard;
        if (A > 1e-7f * baba) {
            float B = baba * Vector3::Dot(d, oa) - baoa * bard;
            float C = baba * Vector3::Dot(oa, oa) - baoa * baoa - r2 * baba;
            float h = B * B - A * C;
            if (h >= 0.f) {
                float tb = (-B - std::sqrt(h)) / A;
                float y = baoa + tb * bard;
                if (tb >= 0.f && y > 0.f && y < baba) best = std::min(best, tb);
            }
        }
    }
    if (best == kInf) return false;
    t = best;
    return true;
}

bool RayShape(const ColliderShape& s, Vector3 o, Vector3 d, float& t) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: return RayBox(s.box, o, d, t);
        case ColliderShape::Kind::Sphere: return RaySphere(s.a, s.radius, o, d, t);
        case ColliderShape::Kind::Capsule: return RayCapsule(s, o, d, t);
    }
    return false;
}

// Touching is not overlapping: neighbouring map cells that share a face never report contact.
bool BoxesOverlap(const Bounds& p, const Bounds& q) {
    Vector3 a0 = p.min(), a1 = p.max(), b0 = q.min(), b1 = q.max();
    return a0.x < b1.x && a1.x > b0.x && a0.y < b1.y && a1.y > b0.y && a0.z < b1.z && a1.z > b0.z;
}

bool ShapesOverlap(const ColliderShape& p, const ColliderShape& q) {
    using K = ColliderShape::Kind;
    if (!BoxesOverlap(p.box, q.box)) return false;
    if (p.kind == K::Box && q.kind == K::Box) return true;
    if (p.kind == K::Box) return ShapesOverlap(q, p);
    // p is round (a sphere is a capsule with equal ends).
    float r = p.radius;
    if (q.kind == K::Box) {
        float d2 = p.kind == K::Sphere ? q.box.SqrDistance(p.a) : SegmentBoxSqr(p.a, p.b, q.box);
        return d2 < r * r;
    }
    float rr = r + q.radius;
    return SegmentSegmentSqr(p.a, p.b, q.a, q.b) < rr * rr;
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// When Transform counts its changes (a static changeCount() bumped by every write of a local pose
// or parent anywhere), a query that follows no change at all can skip the pose check.
template <class T>
constexpr bool CountsChanges() {
    return requires { T::changeCount(); };
}
template <class T>
std::uint64_t ChangeCount() {
    if constexpr (CountsChanges<T>())
        return static_cast<std::uint64_t>(T::changeCount());
    else
        return 0;
}

bool Receives(const GameObject& o) { return o.alive() && o.activeInHierarchy() && !o.isDestroying(); }

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    for (Entry& e : entries_)
        if (e.collider) {
            e.collider->physics_ = nullptr;
            e.collider->slot_ = -1;
        }
}

// ---- Registration ----

void PhysicsWorld::Register(Collider& c) {
    if (c.physics_) return;
    int slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
        watch_.emplace_back();
    }
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    e.collider = &c;
    e.object = &c.gameObject();
    e.id = nextId_++;
    e.trigger = c.isTrigger();
    e.place = Entry::Place::None;
    Watch& w = watch_[static_cast<std::size_t>(slot)];
    w.t = &c.transform();
    w.pose.Take(*w.t);
    w.parentNode = Acquire(w.pose.parent);
    w.dirty = true;
    anyDirty_ = true;
    c.physics_ = this;
    c.slot_ = slot;
    ++live_;
}

void PhysicsWorld::Unregister(Collider& c, bool notify) {
    if (c.physics_ != this || c.slot_ < 0) return;
    int slot = c.slot_;
    Unplace(slot);
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    std::uint32_t id = e.id;
    e.collider = nullptr;
    e.object = nullptr;
    Watch& w = watch_[static_cast<std::size_t>(slot)];
    w.t = nullptr;
    Release(w.parentNode);
    w.parentNode = -1;
    free_.push_back(slot);
    c.physics_ = nullptr;
    c.slot_ = -1;
    --live_;

    std::vector<Ref<Collider>> partners;
    if (auto mine = pairsOf_.find(id); mine != pairsOf_.end()) {
        std::vector<std::uint64_t> keys = std::move(mine->second);
        pairsOf_.erase(mine);
        for (std::uint64_t key : keys) {
            auto it = pairs_.find(key);
            if (it == pairs_.end()) continue;
            const std::uint32_t other = it->second.idA == id ? it->second.idB : it->second.idA;
            if (it->second.entered) partners.push_back(it->second.idA == id ? it->second.b : it->second.a);
            UnlinkPair(key, other, other);
            pairs_.erase(it);
        }
    }
    if (!notify) return;
    Ref<Collider> self(&c);
    for (auto& other : partners)
        if (self && other) Deliver(false, c, *other);
}

void PhysicsWorld::LinkPair(std::uint64_t key, std::uint32_t a, std::uint32_t b) {
    pairsOf_[a].push_back(key);
    if (b != a) pairsOf_[b].push_back(key);
}

void PhysicsWorld::UnlinkPair(std::uint64_t key, std::uint32_t a, std::uint32_t b) {
    for (std::uint32_t id : {a, b}) {
        auto it = pairsOf_.find(id);
        if (it == pairsOf_.end()) continue;
        auto& keys = it->second;
        auto k = std::find(keys.begin(), keys.end(), key);
        if (k != keys.end()) {
            *k = keys.back();
            keys.pop_back();
        }
        if (keys.empty()) pairsOf_.erase(it);
        if (a == b) break;
    }
}

void PhysicsWorld::Invalidate(Collider& c) {
    if (c.physics_ != this || c.slot_ < 0) return;
    watch_[static_cast<std::size_t>(c.slot_)].dirty = true;
    entries_[static_cast<std::size_t>(c.slot_)].trigger = c.isTrigger();
    anyDirty_ = true;
}

// ---- Watching transforms ----

bool PhysicsWorld::Pose::Matches(const Transform& t) const {
    // Bit for bit, without branches: any change at all is measured again. The words are compared
    // in place; a call to memcmp per field cost more than the comparison.
    auto differ = [](const auto& a, const auto& b) {
        constexpr std::size_t n = sizeof(a) / sizeof(std::uint32_t);
        static_assert(sizeof(a) == n * sizeof(std::uint32_t));
        std::uint32_t x[n], y[n];
        std::memcpy(x, &a, sizeof(a));
        std::memcpy(y, &b, sizeof(b));
        std::uint32_t d = 0;
        for (std::size_t i = 0; i < n; ++i) d |= x[i] ^ y[i];
        return d;
    };
    return (t.parent() == parent) &
           ((differ(t.localPosition(), position) | differ(t.localRotation(), rotation) | differ(t.localScale(), scale)) == 0);
}

void PhysicsWorld::Pose::Take(const Transform& t) {
    parent = t.parent();
    position = t.localPosition();
    rotation = t.localRotation();
    scale = t.localScale();
}

int PhysicsWorld::Acquire(const Transform* t) {
    if (!t) return -1;
    if (auto it = nodeOf_.find(t); it != nodeOf_.end()) {
        Node& n = nodes_[static_cast<std::size_t>(it->second)];
        if (n.life->alive) {
            ++n.refs;
            return it->second;
        }
        // A new transform where a destroyed one was: the old node lives on only for those
        // still pointing at it.
        nodeOf_.erase(it);
    }
    int index;
    if (!freeNodes_.empty()) {
        index = freeNodes_.back();
        freeNodes_.pop_back();
    } else {
        index = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    }
    int parent = Acquire(t->parent());
    Node& n = nodes_[static_cast<std::size_t>(index)];
    n.t = t;
    n.life = t->lifeToken();
    n.pose.Take(*t);
    n.parentNode = parent;
    n.refs = 1;
    n.changedAt = epoch_;
    nodeOf_[t] = index;
    return index;
}

void PhysicsWorld::Release(int index) {
    while (index >= 0) {
        Node& n = nodes_[static_cast<std::size_t>(index)];
        if (--n.refs > 0) return;
        int parent = n.parentNode;
        if (auto it = nodeOf_.find(n.t); it != nodeOf_.end() && it->second == index) nodeOf_.erase(it);
        n = Node{};
        freeNodes_.push_back(index);
        index = parent;
    }
}

void PhysicsWorld::Refresh() {
    std::uint64_t changes = ChangeCount<Transform>();
    if (CountsChanges<Transform>() && !anyDirty_ && changes == seenChanges_) return;
    seenChanges_ = changes;
    anyDirty_ = false;
    if (++epoch_ == 0) {
        for (Node& n : nodes_) n.changedAt = 0;
        for (Watch& w : watch_) w.measuredAt = 0;
        epoch_ = 1;
    }
    // Shared ancestors first. A destroyed one is never read: whatever hung below it has been
    // destroyed too, or was re-parented, which its children's own check notices.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Node& n = nodes_[i];
        if (!n.t) continue;
        if (!n.life->alive) {
            n.changedAt = epoch_;
            continue;
        }
        bool parentGone = n.parentNode >= 0 && !nodes_[static_cast<std::size_t>(n.parentNode)].life->alive;
        if (!parentGone && n.pose.Matches(*n.t)) continue;
        n.changedAt = epoch_;
        const Transform* oldParent = n.pose.parent;
        n.pose.Take(*n.t);
        // A new parent may sit where a destroyed one was: the address alone does not tell.
        if (n.pose.parent != oldParent || parentGone) {
            int old = n.parentNode;
            int now = Acquire(n.pose.parent);  // may grow nodes_: index again below
            nodes_[i].parentNode = now;
            Release(old);
        }
    }
    for (std::size_t i = 0, count = watch_.size(); i < count; ++i) {
        Watch& w = watch_[i];
        if (!w.t) continue;
        bool changed = w.dirty || !w.pose.Matches(*w.t);
        for (int n = w.parentNode; !changed && n >= 0; n = nodes_[static_cast<std::size_t>(n)].parentNode)
            changed = nodes_[static_cast<std::size_t>(n)].changedAt > w.measuredAt;
        if (changed) Measure(static_cast<int>(i));
    }
}

void PhysicsWorld::Measure(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    Watch& w = watch_[static_cast<std::size_t>(slot)];
    e.shape = e.collider->worldShape();
    const Transform* oldParent = w.pose.parent;
    w.pose.Take(*w.t);
    bool parentGone = w.parentNode >= 0 && !nodes_[static_cast<std::size_t>(w.parentNode)].life->alive;
    if (w.pose.parent != oldParent || parentGone) {
        int old = w.parentNode;
        w.parentNode = Acquire(w.pose.parent);
        Release(old);
    }
    w.measuredAt = epoch_;
    w.dirty = false;

    Entry::Place place = Entry::Place::None;
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    Vector3 lo = e.shape.box.min(), hi = e.shape.box.max();
    if (Finite(lo) && Finite(hi) && e.shape.radius == e.shape.radius) {
        bool far = std::fabs(lo.x) > kFarOut || std::fabs(lo.y) > kFarOut || std::fabs(hi.x) > kFarOut ||
                   std::fabs(hi.y) > kFarOut;
        if (!far) {
            cx0 = static_cast<int>(std::floor(lo.x / kCellSize));
            cy0 = static_cast<int>(std::floor(lo.y / kCellSize));
            cx1 = static_cast<int>(std::floor(hi.x / kCellSize));
            cy1 = static_cast<int>(std::floor(hi.y / kCellSize));
        }
        place = far || (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxBuckets ? Entry::Place::Big : Entry::Place::Grid;
    }
    if (place == e.place && (place != Entry::Place::Grid || (cx0 == e.cx0 && cy0 == e.cy0 && cx1 == e.cx1 && cy1 == e.cy1)))
        return;
    Unplace(slot);
    e.place = place;
    e.cx0 = cx0, e.cy0 = cy0, e.cx1 = cx1, e.cy1 = cy1;
    Place(slot);
}

void PhysicsWorld::NextStamp() {
    if (++stamp_ == 0) {
        for (Entry& e : entries_) e.stamp = 0;
        stamp_ = 1;
    }
}

void PhysicsWorld::Place(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    if (e.place == Entry::Place::Big) big_.push_back(slot);
    if (e.place != Entry::Place::Grid) return;
    for (int cx = e.cx0; cx <= e.cx1; ++cx)
        for (int cy = e.cy0; cy <= e.cy1; ++cy) Bucket(cx, cy).push_back(slot);
    if (gridBoxEmpty_) {
        gridBox_ = e.shape.box;
        gridBoxEmpty_ = false;
    } else {
        gridBox_.Encapsulate(e.shape.box);
    }
}

namespace {
// The window of cells kept in one array: at most this many cells, grown in steps of this margin.
constexpr int kMaxDenseCells = 256 * 256;
constexpr int kDenseMargin = 8;
}  // namespace

std::vector<int>& PhysicsWorld::Bucket(int cx, int cy) {
    if (std::vector<int>* bucket = FindBucket(cx, cy)) return *bucket;
    GrowDense(cx, cy);
    if (std::vector<int>* bucket = FindBucket(cx, cy)) return *bucket;
    return cells_[Key(cx, cy)];
}

void PhysicsWorld::GrowDense(int cx, int cy) {
    // The new window covers the old one and the cell, with a margin, if that stays small enough.
    long long x0 = cx - kDenseMargin, y0 = cy - kDenseMargin, x1 = cx + kDenseMargin, y1 = cy + kDenseMargin;
    if (denseW_ > 0) {
        x0 = std::min<long long>(x0, denseX0_);
        y0 = std::min<long long>(y0, denseY0_);
        x1 = std::max<long long>(x1, static_cast<long long>(denseX0_) + denseW_ - 1);
        y1 = std::max<long long>(y1, static_cast<long long>(denseY0_) + denseH_ - 1);
    }
    const long long w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (w * h > kMaxDenseCells) return;
    std::vector<std::vector<int>> grown(static_cast<std::size_t>(w * h));
    auto at = [&](long long x, long long y) -> std::vector<int>& {
        return grown[static_cast<std::size_t>((y - y0) * w + (x - x0))];
    };
    for (int y = 0; y < denseH_; ++y)
        for (int x = 0; x < denseW_; ++x)
            at(denseX0_ + x, denseY0_ + y) = std::move(dense_[static_cast<std::size_t>(y * denseW_ + x)]);
    // Hashed cells that the window now covers move into it.
    for (auto it = cells_.begin(); it != cells_.end();) {
        const int hx = static_cast<int>(static_cast<std::uint32_t>(it->first >> 32));
        const int hy = static_cast<int>(static_cast<std::uint32_t>(it->first));
        if (hx >= x0 && hx <= x1 && hy >= y0 && hy <= y1) {
            at(hx, hy) = std::move(it->second);
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    dense_ = std::move(grown);
    denseX0_ = static_cast<int>(x0);
    denseY0_ = static_cast<int>(y0);
    denseW_ = static_cast<int>(w);
    denseH_ = static_cast<int>(h);
}

void PhysicsWorld::Unplace(int slot) {
    Entry& e = entries_[static_cast<std::size_t>(slot)];
    auto drop = [slot](std::vector<int>& v) {
        auto it = std::find(v.begin(), v.end(), slot);
        if (it == v.end()) return;
        *it = v.back();
        v.pop_back();
    };
    if (e.place == Entry::Place::Big) drop(big_);
    if (e.place == Entry::Place::Grid) {
        for (int cx = e.cx0; cx <= e.cx1; ++cx)
            for (int cy = e.cy0; cy <= e.cy1; ++cy) {
                if (std::vector<int>* bucket = FindBucket(cx, cy)) {
                    drop(*bucket);
                    // Window buckets stay, empty; hashed ones go.
                    if (bucket->empty() && !cells_.empty())
                        if (auto it = cells_.find(Key(cx, cy)); it != cells_.end() && &it->second == bucket)
                            cells_.erase(it);
                }
            }
    }
    e.place = Entry::Place::None;
}

bool PhysicsWorld::Usable(const Entry& e) { return e.collider && !e.object->isDestroying(); }

// ---- Rays ----

template <class Visit>
void PhysicsWorld::Traverse(Vector3 origin, Vector3 dir, float maxDistance, Visit&& visit) {
    NextStamp();
    float reach = maxDistance;
    auto test = [&](int slot) {
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        if (e.stamp == stamp_) return;
        e.stamp = stamp_;
        reach = std::min(reach, visit(slot));
    };
    for (std::size_t i = 0; i < big_.size(); ++i) test(big_[i]);
    if (gridBoxEmpty_) return;

    // Clip the ray to the part of space the grid covers.
    float t0 = 0.f, t1 = maxDistance;
    Vector3 lo = gridBox_.min(), hi = gridBox_.max();
    for (int i = 0; i < 3; ++i) {
        if (dir[i] == 0.f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return;
            continue;
        }
        float a = (lo[i] - origin[i]) / dir[i], b = (hi[i] - origin[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return;
    }
    Vector3 start = origin + dir * t0, end = origin + dir * t1;
    int cx = static_cast<int>(std::floor(start.x / kCellSize)), cy = static_cast<int>(std::floor(start.y / kCellSize));
    int ex = static_cast<int>(std::floor(end.x / kCellSize)), ey = static_cast<int>(std::floor(end.y / kCellSize));
    // A long slanted ray over a sparse grid costs more than testing every collider.
    if (std::abs(ex - cx) + std::abs(ey - cy) + 1 > std::max(kMaxBuckets, live_)) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].place == Entry::Place::Grid) test(static_cast<int>(i));
        return;
    }
    // Walk the buckets the ray crosses in x and y, in order of distance.
    int stepX = dir.x > 0.f ? 1 : -1, stepY = dir.y > 0.f ? 1 : -1;
    float nextX = kInf, nextY = kInf, deltaX = kInf, deltaY = kInf;
    if (dir.x != 0.f) {
        deltaX = kCellSize / std::fabs(dir.x);
        nextX = ((static_cast<float>(cx) + (stepX > 0 ? 1.f : 0.f)) * kCellSize - origin.x) / dir.x;
    }
    if (dir.y != 0.f) {
        deltaY = kCellSize / std::fabs(dir.y);
        nextY = ((static_cast<float>(cy) + (stepY > 0 ? 1.f : 0.f)) * kCellSize - origin.y) / dir.y;
    }
    float enter = t0;
    for (int guard = std::abs(ex - cx) + std::abs(ey - cy) + 2; guard > 0; --guard) {
        if (enter > reach) return;
        if (const std::vector<int>* bucket = FindBucket(cx, cy)) {
            // The visit may not change the grid, so the bucket stays valid while we read it.
            for (std::size_t i = 0; i < bucket->size(); ++i) test((*bucket)[i]);
        }
        if (cx == ex && cy == ey) return;
        if (nextX < nextY) {
            enter = nextX;
            nextX += deltaX;
            cx += stepX;
        } else {
            enter = nextY;
            nextY += deltaY;
            cy += stepY;
        }
        if (enter > t1) return;
    }
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) {
    Vector3 d = direction.normalized();
    if (d == Vector3::zero() || !Finite(origin) || !(maxDistance >= 0.f)) return false;
    Refresh();
    int best = -1;
    float bestT = maxDistance;
    Traverse(origin, d, maxDistance, [&](int slot) {
        const Entry& e = entries_[static_cast<std::size_t>(slot)];
        float t;
        if (RayShape(e.shape, origin, d, t) && (t < bestT || (best < 0 && t <= bestT)) && Usable(e)) {
            best = slot;
            bestT = t;
        }
        return bestT;
    });
    if (best < 0) return false;
    hit.collider = entries_[static_cast<std::size_t>(best)].collider;
    hit.distance = bestT;
    hit.point = origin + d * bestT;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) {
    std::vector<RaycastHit> hits;
    Vector3 d = direction.normalized();
    if (d == Vector3::zero() || !Finite(origin) || !(maxDistance >= 0.f)) return hits;
    Refresh();
    std::vector<std::pair<float, std::uint32_t>> order;
    Traverse(origin, d, maxDistance, [&](int slot) {
        const Entry& e = entries_[static_cast<std::size_t>(slot)];
        float t;
        if (RayShape(e.shape, origin, d, t) && t <= maxDistance && Usable(e))
            hits.push_back({e.collider, origin + d * t, t});
        return maxDistance;
    });
    // Equal distances keep the order in which the colliders were enabled.
    std::vector<std::uint32_t> ids;
    ids.reserve(hits.size());
    for (const RaycastHit& h : hits) ids.push_back(entries_[static_cast<std::size_t>(h.collider->slot_)].id);
    std::vector<std::size_t> idx(hits.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) {
        return hits[a].distance != hits[b].distance ? hits[a].distance < hits[b].distance : ids[a] < ids[b];
    });
    std::vector<RaycastHit> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : idx) sorted.push_back(hits[i]);
    return sorted;
}

// ---- Triggers ----

void PhysicsWorld::AfterFixedStep(World&) {
    Refresh();
    if (++contactStep_ == 0) {
        for (auto& [key, pair] : pairs_) pair.seenAt = 0;
        contactStep_ = 1;
    }
    // Contacts of this step: every overlapping pair with a trigger in it, found from the trigger's side.
    std::vector<Touch>& now = touches_;
    now.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& t = entries_[i];
        if (!t.trigger || t.place == Entry::Place::None || !t.collider || !Usable(t)) continue;
        NextStamp();
        t.stamp = stamp_;
        const GameObject* own = t.object;
        auto consider = [&](int slot) {
            Entry& o = entries_[static_cast<std::size_t>(slot)];
            if (o.stamp == stamp_) return;
            o.stamp = stamp_;
            // The cheap box test first: it needs nothing beyond the entry.
            if (!o.collider || !BoxesOverlap(t.shape.box, o.shape.box)) return;
            if (o.object == own || !Usable(o)) return;
            // Two triggers meet once, from the one in the lower slot.
            if (o.trigger && static_cast<std::size_t>(slot) < i) return;
            if (!ShapesOverlap(t.shape, o.shape)) return;
            now.push_back({PairKey(t.id, o.id), static_cast<int>(i), slot});
        };
        if (t.place == Entry::Place::Big) {
            for (std::size_t j = 0; j < entries_.size(); ++j)
                if (entries_[j].place != Entry::Place::None) consider(static_cast<int>(j));
            continue;
        }
        for (std::size_t j = 0; j < big_.size(); ++j) consider(big_[j]);
        for (int cx = t.cx0; cx <= t.cx1; ++cx)
            for (int cy = t.cy0; cy <= t.cy1; ++cy)
                if (const std::vector<int>* bucket = FindBucket(cx, cy))
                    for (std::size_t j = 0; j < bucket->size(); ++j) consider((*bucket)[j]);
    }
    // Pairs still touching keep this pass's number; a pair can be found only once per pass.
    bool anyNew = false;
    for (const Touch& c : now) {
        if (auto it = pairs_.find(c.key); it != pairs_.end())
            it->second.seenAt = contactStep_;
        else
            anyNew = true;
    }

    std::vector<Contact>& ended = ended_;
    ended.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seenAt == contactStep_) {
            ++it;
            continue;
        }
        if (it->second.entered) ended.push_back({it->second.a, it->second.b, it->first});
        UnlinkPair(it->first, it->second.idA, it->second.idB);
        it = pairs_.erase(it);
    }
    std::vector<std::uint64_t>& begun = begun_;
    begun.clear();
    if (anyNew)
        for (const Touch& c : now) {
            if (pairs_.count(c.key)) continue;
            const Entry& a = entries_[static_cast<std::size_t>(c.a)];
            const Entry& b = entries_[static_cast<std::size_t>(c.b)];
            pairs_[c.key] = Pair{a.id, b.id, Ref<Collider>(a.collider), Ref<Collider>(b.collider), false, contactStep_};
            LinkPair(c.key, a.id, b.id);
            begun.push_back(c.key);
        }
    if (ended.empty() && begun.empty()) return;

    // Callbacks may enable, disable, move or destroy anything: re-check before every call. The
    // lists are taken out of the members while they run and handed back after, for the next step.
    std::vector<Contact> endedNow;
    std::vector<std::uint64_t> begunNow;
    endedNow.swap(ended_);
    begunNow.swap(begun_);
    for (const Contact& c : endedNow)
        if (c.a && c.b) Deliver(false, *c.a, *c.b);
    for (std::uint64_t key : begunNow) {
        auto it = pairs_.find(key);
        if (it == pairs_.end() || !it->second.a || !it->second.b) continue;
        it->second.entered = true;
        Ref<Collider> a = it->second.a, b = it->second.b;
        Deliver(true, *a, *b);
    }
    endedNow.clear();
    begunNow.clear();
    if (endedNow.capacity() > ended_.capacity()) ended_.swap(endedNow);
    if (begunNow.capacity() > begun_.capacity()) begun_.swap(begunNow);
}

void PhysicsWorld::Deliver(bool enter, Collider& self, Collider& other) {
    Ref<Collider> s(&self), o(&other);
    DeliverTo(enter, self, other);
    if (s && o) DeliverTo(enter, other, self);
}

void PhysicsWorld::DeliverTo(bool enter, Collider& receiver, Collider& other) {
    GameObject& obj = receiver.gameObject();
    if (!Receives(obj)) return;
    Ref<Collider> o(&other);
    // Only components whose type takes the call; most take none.
    const unsigned callback = enter ? kCallbackTriggerEnter : kCallbackTriggerExit;
    // Mostly one or two of them: the first few are held without a heap list.
    constexpr std::size_t kInline = 4;
    Ref<Component> first[kInline];
    std::vector<Ref<Component>> more;
    std::size_t count = 0;
    for (const auto& c : obj.components())
        if (c->Overrides(callback)) {
            if (count < kInline)
                first[count] = c.get();
            else
                more.emplace_back(c.get());
            ++count;
        }
    for (std::size_t i = 0; i < count; ++i) {
        Ref<Component>& c = i < kInline ? first[i] : more[i - kInline];
        if (!o || !Receives(obj)) return;
        if (!c) continue;
        if (enter)
            c->OnTriggerEnter(*o);
        else
            c->OnTriggerExit(*o);
    }
}

}  // namespace engine
