#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "engine/WorldAffine.h"

namespace engine {

// Position, rotation and scale of an object, and its place in the hierarchy.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}

    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        ++changes_;
        MarkStale();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        ++changes_;
        MarkStale();
    }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        ++changes_;
        MarkStale();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::Euler(e.x, e.y, e.z)); }

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e.x, e.y, e.z)); }
    Vector3 lossyScale() const;

    // The whole chain up to the world as one affine map, remembered like the world pose.
    const WorldAffine& worldAffine() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return rotation().Inverse() * d; }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void Translate(const Vector3& delta) { setPosition(position() + delta); }
    void Rotate(const Vector3& euler) { setLocalRotation(localRotation_ * Quaternion::Euler(euler.x, euler.y, euler.z)); }

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // A direct child by name, or a path "a/b/c" of direct children.
    Transform* Find(std::string_view path) const;
    // Any descendant by name (a direct child wins over a deeper one), or a path as in Find.
    Transform* FindDeep(std::string_view nameOrPath) const;
    // Slash-separated names from the root, for messages.
    std::string Path() const;

    // Counts every write of any transform's local pose or parent, so that services caching world
    // poses (physics) can skip their checks while nothing moved.
    static std::uint64_t changeCount() { return changes_; }
    static void NoteChange() { ++changes_; }

    // Changes whenever the subtree's shape may have changed: a child added, removed or moved in
    // order, an object switched on or off in the hierarchy, a component added or being destroyed.
    // The values come from one counter, so a new transform never repeats an old one's value;
    // queries over a container's subtree can keep their answer while it stays the same.
    std::uint64_t shapeVersion() const { return shape_; }
    // Gives this transform and every ancestor a new shape version.
    void NoteShapeChange() {
        for (Transform* t = this; t; t = t->parent_) t->shape_ = ++shapes_;
    }

private:
    friend class World;
    friend class GameObject;
    // The world position and rotation are remembered from their last reading. A stale transform
    // has every descendant stale too, so a write stops at the first stale one on its way down;
    // a reading freshens the ancestors first to keep that true.
    void MarkStale() {
        if (!poseStale_) MarkSubtreeStale();
    }
    void MarkSubtreeStale();
    void Freshen() const;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable bool poseStale_ = true;
    mutable bool havePosition_ = false;
    mutable bool haveRotation_ = false;
    mutable bool haveAffine_ = false;
    mutable WorldAffine worldAffine_;
    static inline std::uint64_t shapes_ = 0;
    std::uint64_t shape_ = ++shapes_;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
