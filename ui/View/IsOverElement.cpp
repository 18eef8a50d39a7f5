/*
 * Tracks whether the pointer is over the element, through a flag set on enter and cleared on exit.
 */
#include "ui/View/IsOverElement.h"

#include "engine/ComponentRegistry.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(IsOverElement, "IsOverElement");

void IsOverElement::OnPointerEnter(engine::PointerEventData&) { isHover = true; }
void IsOverElement::OnPointerExit(engine::PointerEventData&) { isHover = false; }

}  // namespace View::UI
