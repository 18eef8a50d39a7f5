/*
 * Implements the parts of a scene object that need its world or transform: activation, adding
 * components and stepping through the hierarchy. While an object is suspended or a prototype, its
 * own state still changes but the world is not asked to refresh it or to announce new components.
 * The transform sits in slot 0 of components_, and adding another Transform replaces it instead of
 * appending. The static functions forward to the current world.
 */
#include "engine/GameObject.h"

#include "engine/ComponentRegistry.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World* world, std::string name) : name_(std::move(name)), world_(world) {}

// This body runs before the members are destroyed, so every component is marked while all of them
// still exist.
GameObject::~GameObject() {
    for (auto& c : components_) c->MarkDead();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!suspended_ && !prototype_) world_->RefreshActive(*this);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        Debug::LogError("GameObject:AddComponent unknown component type " + std::string(typeName));
        return nullptr;
    }
    return AddComponent(std::move(c));
}

// Takes ownership and returns a plain pointer to the same component; null in gives null out.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->owner_ = this;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // A transform subclass (such as a rect transform) takes the place of the plain one.
        Transform* old = transform_;
        // The new transform inherits the pose and the links both ways, so the children must be
        // pointed at it as well as moved into its list.
        t->localPosition_ = old->localPosition_;
        t->localRotation_ = old->localRotation_;
        t->localScale_ = old->localScale_;
        t->parent_ = old->parent_;
        t->children_ = std::move(old->children_);
        for (Transform* child : t->children_) child->parent_ = t;
        // The children may have remembered poses under the old transform.
        t->MarkSubtreeStale();
        // Overwriting the old pointer in place, in the parent's list or among the world's roots,
        // keeps the sibling order.
        if (t->parent_) {
            for (auto& s : t->parent_->children_)
                if (s == old) s = t;
        } else {
            for (auto& r : world_->roots_)
                if (r == old) r = t;
        }
        transform_ = t;
        Transform::NoteChange();
        world_->Bury(*old);
        world_->updateListDirty_ = true;
        // The world's update list may still point at the old transform: free it only after the
        // list has been compacted at the end of the frame.
        world_->graveyard_.push_back(std::move(components_[0]));
        // Slot 0 was just emptied into the graveyard. The transform must stay at this index,
        // because the next replacement retires whatever is there.
        components_[0] = std::move(component);
        t->NoteShapeChange();
        if (!suspended_ && !prototype_) world_->OnComponentAdded(*this, *raw);
        return raw;
    }
    components_.push_back(std::move(component));
    transform_->NoteShapeChange();
    if (!suspended_ && !prototype_) world_->OnComponentAdded(*this, *raw);
    return raw;
}

int GameObject::childObjectCount() const { return transform_->childCount(); }
GameObject* GameObject::childObject(int index) const {
    Transform* t = transform_->GetChild(index);
    return t ? &t->gameObject() : nullptr;
}
GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

GameObject* GameObject::Create(std::string name) { return World::Current().CreateObject(std::move(name)); }
GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current().FindWithTag(tag);
}

}  // namespace engine
