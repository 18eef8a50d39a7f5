/*
 * Derives a control's tint from whether it may be used, whether the pointer is inside and whether
 * it is held down. Pointer events and OnDisable update the two pointer flags and refresh the tint
 * at once; LateUpdate recomputes it for changes that raise no event here, such as a canvas group
 * or a direct write to interactable.
 */
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/World.h"

namespace engine {

// The pointer flags are left out, so a copy of a hovered or pressed control starts with neither.
Selectable::Selectable(const Selectable& o)
    : Component(o), interactable(o.interactable), colors(o.colors), targetGraphic(o.targetGraphic) {}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(gameObject()); }

void Selectable::Awake() {
    // WasSet keeps a reference given explicitly from being replaced by the object's own graphic.
    if (!targetGraphic.WasSet()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() { UpdateTint(); }

void Selectable::OnDisable() {
    // Cleared so that the control does not look hovered or pressed when it is enabled again.
    inside_ = down_ = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // The order is the priority: disabled beats pressed, and pressed beats highlighted. Holding
    // the button and dragging out shows the normal colour; dragging back in shows pressed again.
    Color c = !IsInteractable()  ? colors.disabledColor
              : down_ && inside_ ? colors.pressedColor
              : inside_          ? colors.highlightedColor
                                 : colors.normalColor;
    g->tint = c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&) {
    down_ = true;
    UpdateTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
    down_ = false;
    UpdateTint();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    UpdateTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    UpdateTint();
}

void Selectable::ReadFields(const FieldReader& f) {
    f.Read("interactable", interactable);
    f.Read("normalColor", colors.normalColor);
    f.Read("highlightedColor", colors.highlightedColor);
    f.Read("pressedColor", colors.pressedColor);
    f.Read("disabledColor", colors.disabledColor);
    f.Read("colorMultiplier", colors.colorMultiplier);
    f.ReadRef("targetGraphic", targetGraphic);
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

}  // namespace engine
