/*
 * Runs a two-state control and keeps it in step with its group. Clicks and both setters end in
 * Set, which may refuse the change, then stores the value, updates the graphic, informs the group
 * and lastly calls listeners. The group answers by switching off its other toggles through their
 * own setters.
 */
#include "engine/Toggle.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ToggleGroup.h"
#include "engine/World.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Toggle, "Toggle");

// Listeners are not carried over, and the copy joins the group's list only when Awake runs.
Toggle::Toggle(const Toggle& o) : Selectable(o), graphic(o.graphic), isOn_(o.isOn_), group_(o.group_) {}

void Toggle::Awake() {
    Selectable::Awake();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    // ReadFields writes isOn_ directly, so the graphic is matched to it here.
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // The one toggle that is on in a strict group stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn()) othersOn = true;
        if (!othersOn) return;
    }
    // Stored before the group is told: a strict group's previous toggle may go off only because
    // its own Set finds this one already on.
    isOn_ = on;
    ShowGraphic();
    if (on && g) g->NotifyToggleOn(this);
    // The notify flag covers this toggle's listeners alone; toggles the group switched off have
    // already notified theirs.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.get()) gr->fadeAlpha = isOn_ ? 1.f : 0.f;
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::ReadFields(const FieldReader& f) {
    Selectable::ReadFields(f);
    f.Read("isOn", isOn_);
    f.ReadRef("graphic", graphic);
    f.ReadRef("group", group_);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic);
    map.Remap(group_);
}

}  // namespace engine
