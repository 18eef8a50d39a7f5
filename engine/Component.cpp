/*
 * Forwards a component's state changes and routine requests to the world of its owning object. The
 * local flags are set before the world is told, so it sees the new state.
 */
#include "engine/Component.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again must not reach the world as a change.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->world().OnComponentEnabledChanged(*this);
}

void Component::SetIdle(bool idle) {
    if (idle_ == idle) return;
    idle_ = idle;
    // Before registration only the flag is kept.
    if (owner_ && registered_) owner_->world().RefreshFrameState(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
    if (!owner_) return {};
    return owner_->world().StartRoutine(this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (!owner_ || !handle) return;
    // Only routines of this component.
    for (auto id : routines_)
        if (id == handle.id()) {
            owner_->world().StopRoutine(id);
            // Leaves the loop at once, so it does not matter whether the world's call changed
            // routines_.
            return;
        }
}

void Component::StopAllCoroutines() {
    if (owner_) owner_->world().StopAllRoutines(this);
}

int Component::RunningRoutineCount() const {
    int n = 0;
    for (auto id : routines_)
        if (owner_->world().IsRoutineRunning(id)) ++n;
    return n;
}

std::string Component::TypeName() const {
    // On a polymorphic object typeid gives the most-derived type, not Component.
    const auto* e = ComponentRegistry::Find(std::type_index(typeid(*this)));
    return e ? e->name : std::string();
}

}  // namespace engine
