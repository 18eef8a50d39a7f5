/*
 * Destroys the marker's whole game object on the first hover, without going through Remove.
 */
#include "ui/View/TutorialTargetView.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace View::UI {

VEXMOOR_REGISTER_COMPONENT(TutorialTargetView, "TutorialTargetView");

void TutorialTargetView::OnHover() { world().Destroy(&gameObject()); }

}  // namespace View::UI
