/*
 * Tracks a set of toggles and enforces the rule that one going on turns the rest off. Toggles
 * register themselves, report when they go on, and are switched through their normal setter, so
 * their listeners run.
 */
#include "engine/ToggleGroup.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/Toggle.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(ToggleGroup, "ToggleGroup");

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also sweeps out references that have become empty.
    toggles_.erase(
        std::remove_if(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
        toggles_.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // toggles() returns a separate list, so listeners that register or unregister toggles do not
    // invalidate this loop.
    for (Toggle* t : toggles())
        if (t != on && t->isOn()) t->setIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    bool old = allowSwitchOff;
    // Toggle::Set would otherwise refuse to turn off the last active one in a strict group.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->setIsOn(false);
    allowSwitchOff = old;
}

void ToggleGroup::ReadFields(const FieldReader& f) { f.Read("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
