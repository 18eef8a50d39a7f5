/*
 * Runs the click listeners, from code or for pointer button 0, unless the control is inactive,
 * disabled or not interactable.
 */
#include "engine/Button.h"

#include "engine/ComponentRegistry.h"

namespace engine {

VEXMOOR_REGISTER_COMPONENT(Button, "Button");

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    Press();
}

}  // namespace engine
