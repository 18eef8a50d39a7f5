/*
 * Maintains the transform tree and derives world poses from local ones. World position, rotation
 * and affine are cached per transform; a stale flag spreads down the tree when something changes,
 * and Freshen discards outdated values before they are read. Reparenting has to keep the parent
 * pointer, the children lists and the world's root list in agreement. Sibling order and the name
 * searches work on those same lists.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Transform::MarkSubtreeStale() {
    poseStale_ = true;
    for (Transform* c : children_) c->MarkStale();
}

void Transform::Freshen() const {
    if (!poseStale_) return;
    // Ancestors go first, so no transform is marked fresh below a stale one.
    if (parent_) parent_->Freshen();
    poseStale_ = false;
    // Only the flags are dropped; each value is computed again when first asked for, so reading a
    // position does not pay for the affine.
    havePosition_ = haveRotation_ = haveAffine_ = false;
}

const WorldAffine& Transform::worldAffine() const {
    Freshen();
    if (!haveAffine_) {
        worldAffine_ = WorldAffine(*this);
        haveAffine_ = true;
    }
    return worldAffine_;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    Freshen();
    if (!havePosition_) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        havePosition_ = true;
    }
    return worldPosition_;
}

void Transform::setPosition(const Vector3& p) { setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    // The parent's rotation times the local one, so the product runs from the root down.
    Freshen();
    if (!haveRotation_) {
        worldRotation_ = parent_->rotation() * localRotation_;
        haveRotation_ = true;
    }
    return worldRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    // World rotation is parent * local, so the local part is the parent's inverse times q.
    setLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    // Multiplies axis by axis and ignores rotation: parent x 2 and local x 3 give 6. Under a
    // rotated parent with uneven scale this is only an approximation.
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotate, then move, then the same in each ancestor. Unrotated, with scale 2 and
    // position x 5, the point x 1 lands at 7.
    Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undoes TransformPoint in reverse order, outermost ancestor first. An axis scaled to 0 has
    // lost its coordinate, so it yields 0 instead of dividing by zero.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    auto safe = [](float v, float s) { return s == 0.f ? 0.f : v / s; };
    return {safe(unrotated.x, localScale_.x), safe(unrotated.y, localScale_.y), safe(unrotated.z, localScale_.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Never under itself or its own descendant.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;
    // The world pose has to be read while parent_ still leads up the old chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    World& w = gameObject().world();
    ++changes_;
    if (parent_) {
        parent_->NoteShapeChange();
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        w.RemoveRoot(this);
    }
    parent_ = parent;
    // The cached world values here and in the children were computed through the old parent.
    MarkStale();
    NoteShapeChange();
    // A prototype without a parent stays out of the world's root list.
    if (parent_)
        parent_->children_.push_back(this);
    else if (!gameObject().isPrototype())
        w.roots_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        if (parent_) {
            // The local scale becomes the old world scale divided by the new parent's: 6 under a
            // parent of 2 gives 3. A zero parent axis gives 0.
            Vector3 ps = parent_->lossyScale();
            auto safe = [](float v, float s) { return s == 0.f ? 0.f : v / s; };
            localScale_ = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
        // localScale_ was written directly, so the cached poses must be marked stale by hand.
        MarkStale();
    }
    if (!gameObject().suspended_ && !gameObject().isPrototype()) w.RefreshActive(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : gameObject().world().roots();
    auto it = std::find(sib.begin(), sib.end(), this);
    // Something in neither list, such as a prototype without a parent, reports 0, the same as a
    // first sibling.
    return it == sib.end() ? 0 : static_cast<int>(it - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : gameObject().world().roots_;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it == sib.end()) return;
    sib.erase(it);
    // Clamped after the removal, so index is the final position: moving A to 2 in [A, B, C] gives
    // [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    NoteShapeChange();
}

// The oversized index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // An empty path returns this transform. At each step the first child with the name is taken
    // and never reconsidered: if two children are called "a" and only the second has a "b", "a/b"
    // gives null.
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view nameOrPath) const {
    // A path is tried from here first, then depth first from each descendant.
    if (nameOrPath.find('/') != std::string_view::npos) {
        if (Transform* t = Find(nameOrPath)) return t;
        for (Transform* c : children_)
            if (Transform* t = c->FindDeep(nameOrPath)) return t;
        return nullptr;
    }
    // Breadth first, so a direct child wins over a deeper one.
    std::vector<const Transform*> level{this};
    while (!level.empty()) {
        std::vector<const Transform*> next;
        for (const Transform* t : level)
            for (Transform* c : t->children_) {
                // Only descendants are compared; the transform's own name is never a match.
                if (c->gameObject().name() == nameOrPath) return c;
                next.push_back(c);
            }
        level = std::move(next);
    }
    return nullptr;
}

std::string Transform::Path() const {
    std::string path = gameObject().name();
    // Ancestors are put in front one by one, so the result reads from the root down, as in
    // "body/arm/hand".
    for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace engine
